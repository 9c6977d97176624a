/*
 * Turns battle progress into readable lines and hands each one to PlayerTrace::tell. The two entry
 * points, one for steps and one for actions, return before reading the battle when no one listens
 * or the data is null. After that they look characters up by number, join the pieces into one
 * string and keep nothing between calls. waveOf and nameOf make no such check, so a direct caller
 * must pass data that is not null.
 */
#include "Battle/BattleTrace.h"

#include "Battle/BattleActionResultData.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleStageData.h"
#include "Battle/Character.h"
#include "Battle/CharacterCommand.h"
#include "Core/Trace/PlayerTrace.h"

#include "engine/base/Array.h"

namespace {

constexpr const char* kPrefix = "battle: ";

// The numbers a result raises over its target (or, for what comes back, over the executor).
std::string numbersOf(const BattleActionResultData& result, int targetType)
{
    // Every number brings its own leading space, so the text can follow a name directly: damage
    // 120 and an MP recovery of 30 on the asked side give " -120 +30 MP". No matching number gives
    // an empty string.
    std::string text;
    for (const BattleActionResultData::DamageData& damage : result.getDamages()) {
        if (damage.targetType != targetType) {
            continue;
        }
        switch (damage.type) {
        case BattleActionResultData::TYPE_DAMAGE:
            text += " -" + std::to_string(damage.value);
            break;
        case BattleActionResultData::TYPE_RECOVERY:
            text += " +" + std::to_string(damage.value);
            break;
        case BattleActionResultData::TYPE_DAMAGE_MP:
            text += " -" + std::to_string(damage.value) + " MP";
            break;
        case BattleActionResultData::TYPE_RECOVERY_MP:
            text += " +" + std::to_string(damage.value) + " MP";
            break;
        default:
            break;
        }
    }
    return text;
}

} // namespace

std::string BattleTrace::waveOf(BattleDataManager* data)
{
    // The running index counts from 0, so index 0 of two waves reads "wave 1 of 2". Without a
    // stage the total reads 0.
    BattleStageData* stage = data->getStageData();
    const int count = stage != nullptr ? stage->getBattleCount() : 0;
    return "wave " + std::to_string(data->getRunningBattleDataIndex() + 1) + " of " + std::to_string(count);
}

std::string BattleTrace::nameOf(BattleDataManager* data, int number)
{
    BattleCharacter* character = data->getCharacterByNumber(number);
    Character* record = character != nullptr ? character->getCharacterData() : nullptr;
    if (record != nullptr && !record->getName().empty()) {
        return record->getName();
    }
    // The fallback is chosen from the number alone, so it also works when no character was found
    // for it.
    return BattleCharacter::isUnitNumber(static_cast<unsigned int>(number)) ? "unit" : "enemy";
}

void BattleTrace::stepEntered(BStepID step, BattleDataManager* data)
{
    if (!PlayerTrace::isListening() || data == nullptr) {
        return;
    }
    switch (step) {
    case BStepID::ENTER_STAGE_ENEMIES: {
        std::string enemies;
        // The first name is led by a colon and later ones by a comma, as in "starts: A, B";
        // without enemies the line ends at "starts".
        if (engine::Array* list = data->getEnemiesOfStage()) {
            for (engine::Ref* object : *list) {
                if (auto* enemy = dynamic_cast<BattleCharacter*>(object)) {
                    enemies +=
                        (enemies.empty() ? ": " : ", ") + nameOf(data, static_cast<int>(enemy->getCharacterNumber()));
                }
            }
        }
        PlayerTrace::tell(kPrefix + waveOf(data) + " starts" + enemies);
        return;
    }
    case BStepID::STAGE_WIN:
    case BStepID::CLEAR:
        PlayerTrace::tell(kPrefix + waveOf(data) + " won");
        return;
    case BStepID::CONTINUE:
        PlayerTrace::tell(kPrefix + waveOf(data) + ": the party fell, a continue is offered");
        return;
    case BStepID::GAME_OVER:
        PlayerTrace::tell(kPrefix + waveOf(data) + " lost");
        return;
    case BStepID::DRAW:
        PlayerTrace::tell(kPrefix + waveOf(data) + " drawn");
        return;
    default:
        return;
    }
}

void BattleTrace::actionStarted(BattleDataManager* data, int executorNumber, CharacterCommand* command,
                                engine::Array* results)
{
    if (!PlayerTrace::isListening() || data == nullptr) {
        return;
    }
    std::string line = kPrefix + nameOf(data, executorNumber);
    line += command != nullptr && !command->getName().empty() ? " uses " + command->getName() : " acts";
    // One result can carry numbers for both sides, so they are collected apart: targets in result
    // order, and everything that returns to the executor in one group at the end.
    std::string targets;
    std::string back;
    if (results != nullptr) {
        for (engine::Ref* object : *results) {
            auto* result = dynamic_cast<BattleActionResultData*>(object);
            if (result == nullptr) {
                continue;
            }
            // A target hit by two results is named twice, each time with its own numbers, as in "
            // on A -120 critical, A -80 down".
            targets += (targets.empty() ? " on " : ", ") + nameOf(data, result->getTargetNumber()) +
                       numbersOf(*result, BattleActionResultData::TARGET_TYPE_TARGET);
            if (result->isCritical()) {
                targets += " critical";
            }
            if (result->isDead()) {
                targets += " down";
            }
            back += numbersOf(*result, BattleActionResultData::TARGET_TYPE_EXECUTOR);
        }
    }
    line += targets;
    if (!back.empty()) {
        line += "; itself" + back;
    }
    PlayerTrace::tell(line);
}
