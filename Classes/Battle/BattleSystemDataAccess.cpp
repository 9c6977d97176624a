/*
 * Gathers battle figures from two sources: arrays of characters, which one shared loop walks, and
 * the data manager, whose answers are passed on with a neutral value when there is none. It holds
 * no state of its own. Most calls only read, but killing a side and clearing the targeting change
 * the battle itself.
 */
#include "Battle/BattleSystemDataAccess.h"

#include "Battle/BattleCharacter.h"
#include "Battle/BattleData.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleLogics.h"
#include "Battle/System.h"

#include "engine/base/Array.h"

namespace {

// A null array visits nothing. The index handed to `visit` is the slot in the array, so an entry
// that is not a character is skipped without shifting the positions after it.
template <typename F> void forEachCharacter(engine::Array* characters, F&& visit)
{
    if (!characters) {
        return;
    }
    for (std::size_t i = 0; i < characters->count(); ++i) {
        if (auto* character = dynamic_cast<BattleCharacter*>(characters->getObjectAtIndex(i))) {
            visit(i, *character);
        }
    }
}

} // namespace

long long BattleSystemDataAccess::remainingHP(engine::Array* characters)
{
    long long sum = 0;
    forEachCharacter(characters, [&sum](std::size_t, BattleCharacter& c) { sum += c.getHP(); });
    return sum;
}

long long BattleSystemDataAccess::totalDamage(engine::Array* characters)
{
    long long sum = 0;
    forEachCharacter(characters, [&sum](std::size_t, BattleCharacter& c) { sum += c.getTotalDamageOfStage(); });
    return sum;
}

std::string BattleSystemDataAccess::viableStatusText(engine::Array* characters)
{
    // A digit per position, most significant last: the decimal of the sum without overflow.
    std::string digits;
    forEachCharacter(characters, [&digits](std::size_t i, BattleCharacter& c) {
        if (!c.isAlive()) {
            return;
        }
        if (digits.size() <= i) {
            // Slots passed over on the way are filled with '0', so dead characters keep their
            // place. If only slots 1 and 2 live, digits becomes "011" and the reversed text is
            // "110".
            digits.resize(i + 1, '0');
        }
        digits[i] = '1';
    });
    if (digits.empty()) {
        return "0";
    }
    // The last digit stored is a '1', so the reversed text has no leading zeros.
    return std::string(digits.rbegin(), digits.rend());
}

void BattleSystemDataAccess::killAll(engine::Array* characters)
{
    forEachCharacter(characters, [](std::size_t, BattleCharacter& c) { c.setHP(0); });
}

engine::Array* BattleSystemDataAccess::enemiesOfRunningWave(BattleDataManager* data)
{
    BattleData* wave = data ? data->getRunningBattleData() : nullptr;
    // Null stands for a missing manager as well as a missing wave; forEachCharacter accepts it as
    // an empty side.
    return wave ? wave->getEnemies() : nullptr;
}

bool BattleSystemDataAccess::giveUpFlag(BattleDataManager* data)
{
    return data != nullptr && data->getGiveUpFlag();
}

int BattleSystemDataAccess::totalDamageOfStageAtSpecialBoss(BattleDataManager* data)
{
    return data != nullptr ? data->getTotalDamageOfStageAtSpecialBoss() : 0;
}

int BattleSystemDataAccess::remainingHPOfSpecialBoss(BattleDataManager* data)
{
    return data != nullptr ? data->getRemainingHPOfSpecialBoss() : 0;
}

void BattleSystemDataAccess::clearTargetingCharacters(BattleDataManager* data)
{
    if (data == nullptr) {
        return;
    }
    data->clearTargetingCharacter(1);
    data->clearTargetingCharacter(2);
}

// `data` is only tested for null and is not handed to the rules.
bool BattleSystemDataAccess::judgeBattleEnd(BattleDataManager* data)
{
    // The rules read the battle through the system's data manager; without one nothing has ended.
    BattleLogics* logics = data != nullptr ? Battle::System::sharedSystem()->getLogics() : nullptr;
    return logics != nullptr && logics->judgeBattleEnd();
}
