#include "Battle/BattleLogics.h"

#include "Battle/BattleActionData.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/Character.h"
#include "Battle/CharacterCommand.h"
#include "Battle/System.h"
#include "Core/Save/PreparedRandomAccessor.h"
#include "engine/base/Array.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <vector>

namespace {

// A double worked out from battle numbers, as an int: truncated toward zero, inside the int range.
int truncatedToInt(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int>(std::clamp(std::trunc(value), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

enum class SelectStatus { Selectable, Selected, OverBudget };

struct SelectEntry {
    CharacterCommand* command;
    SelectStatus status;
};

// The next draw of the enemy's own random read position (one at 0 for a character never set up).
template <typename T> T draw(BattleCharacter* enemy, T min, T max)
{
    if (PreparedRandomAccessor* accessor = enemy->getRandomAccessor()) {
        return accessor->get<T>(min, max);
    }
    PreparedRandomAccessor start(0);
    return start.get<T>(min, max);
}

} // namespace

bool BattleLogics::init()
{
    return true;
}

int BattleLogics::calculateHPRecoveryByDropItem(int count, BattleCharacter* character)
{
    if (!character || count < 1) {
        return 0;
    }
    const double rate = character->getRecoveryWithApplyBuffEffect() / 50.0 * 5.0 * 0.01;
    return truncatedToInt(character->getHPMax() * rate * count);
}

int BattleLogics::calculateMPChargeByDropItem(int count, BattleCharacter* character)
{
    if (!character || count < 1) {
        return 0;
    }
    return truncatedToInt(std::floor(character->getRecoveryWithApplyBuffEffect() / 50.0 * 15.0 * count));
}

int BattleLogics::getUseAttackCost(BattleCharacter* enemy)
{
    Character* record = enemy->getCharacterData();
    const int hpMax = enemy->getHPMax();
    const double percentage = hpMax > 0 ? static_cast<double>(enemy->getHP()) / hpMax * 100.0 : 0.0;
    int cost = record->getAttackCost3();
    if (percentage > 75.0) {
        cost = record->getAttackCost1();
    } else if (percentage > 40.0) {
        cost = record->getAttackCost2();
    }
    const int high = std::max(cost, 1);
    const int low = std::clamp(cost / 2, 1, 3);
    return draw<int>(enemy, std::min(low, high), high);
}

engine::Array* BattleLogics::choiceCommandForEnemy(BattleCharacter* enemy)
{
    engine::Array* chosen = engine::Array::create();
    if (!enemy || !enemy->getCharacterData()) {
        return chosen;
    }
    // Entries keyed by their place among the executable commands.
    std::map<int, SelectEntry> entries;
    if (engine::Array* executable = enemy->getExecutableCommands()) {
        for (std::size_t i = 0; i < executable->count(); ++i) {
            auto* command = dynamic_cast<CharacterCommand*>(executable->getObjectAtIndex(i));
            if (command && command->getID() > 0) {
                entries[static_cast<int>(i)] = {command, SelectStatus::Selectable};
            }
        }
    }
    int budget = getUseAttackCost(enemy);
    const int picks = enemy->getCharacterData()->getAttackCountMax();
    for (int round = 0; round < picks && budget > 0; ++round) {
        std::vector<int> selectable;
        for (auto& [key, entry] : entries) {
            if (entry.status != SelectStatus::Selectable) {
                continue;
            }
            if (entry.command->getCost() <= budget) {
                selectable.push_back(key);
            } else {
                entry.status = SelectStatus::OverBudget;
            }
        }
        if (selectable.empty()) {
            selectable.push_back(0);
        }
        const int pick = draw<int>(enemy, 0, static_cast<int>(selectable.size()) - 1);
        auto found = entries.find(selectable[static_cast<std::size_t>(pick)]);
        // A pick with no command behind it (index 0 without an entry) uses up the round only.
        if (found != entries.end()) {
            found->second.status = SelectStatus::Selected;
            budget -= found->second.command->getCost();
        }
    }
    for (const auto& [key, entry] : entries) {
        if (entry.status == SelectStatus::Selected) {
            chosen->addObject(entry.command);
        }
    }
    return chosen;
}

bool BattleLogics::judgeExecutable(BattleActionData* action)
{
    if (action == nullptr) {
        return false;
    }
    if (action->isForcing()) {
        return true;
    }
    BattleDataManager* manager = Battle::System::sharedSystem()->getDataManager();
    BattleCharacter* executor =
        manager != nullptr ? manager->getCharacterByNumber(action->getActionCharaNumber()) : nullptr;
    return executor != nullptr && executor->isTargetEnable() && !executor->isAddedAbnormalEffectOfATStop();
}

bool BattleLogics::isLoseOfUnits()
{
    BattleDataManager* manager = Battle::System::sharedSystem()->getDataManager();
    if (manager == nullptr) {
        return false;
    }
    for (engine::Ref* object : *manager->getUnits()) {
        if (auto* unit = dynamic_cast<BattleCharacter*>(object); unit != nullptr && unit->isTargetEnable()) {
            return false;
        }
    }
    engine::Array* bench = manager->getBenchWarmers();
    return bench == nullptr || bench->count() == 0;
}

bool BattleLogics::isLoseOfEnemies()
{
    BattleDataManager* manager = Battle::System::sharedSystem()->getDataManager();
    engine::Array* enemies = manager != nullptr ? manager->getEnemiesOfStage() : nullptr;
    if (enemies == nullptr) {
        return false;
    }
    for (engine::Ref* object : *enemies) {
        if (auto* enemy = dynamic_cast<BattleCharacter*>(object); enemy != nullptr && enemy->isTargetEnable()) {
            return false;
        }
    }
    return true;
}

engine::Array* BattleLogics::sortObjectsByWait(engine::Array* characters)
{
    if (characters == nullptr) {
        return nullptr;
    }
    std::vector<BattleCharacter*> sorted;
    for (engine::Ref* object : *characters) {
        if (auto* character = dynamic_cast<BattleCharacter*>(object)) {
            sorted.push_back(character);
        }
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const BattleCharacter* a, const BattleCharacter* b) {
        return a->getWaitBeforeFrame() < b->getWaitBeforeFrame();
    });
    engine::Array* result = engine::Array::create();
    for (BattleCharacter* character : sorted) {
        result->addObject(character);
    }
    return result;
}

float BattleLogics::wait(float a, float b)
{
    return a + static_cast<float>(engine::Random::lrand48() / 2147483648.0) * (b - a);
}
