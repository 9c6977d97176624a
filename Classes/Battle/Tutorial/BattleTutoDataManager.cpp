/*
 * Loads the tutorial battle's data and bends the normal character set-up to the script. The set-up
 * hooks give the characters their tutorial state after the base class or the loader has done its
 * part; later calls revive a character by number or rearrange the waits so that a chosen unit acts
 * next.
 */
#include "Battle/Tutorial/BattleTutoDataManager.h"

#include "Battle/BattleCharacter.h"
#include "Battle/BattleStageData.h"
#include "Battle/ForEachCharacter.h"
#include "Battle/JSONDataInitializer.h"
#include "Battle/Tutorial/BattleTutoScene.h"
#include "Core/Json/KWJSON.h"
#include "Resource/MotionResources.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/Log.h"

#include <string>

namespace {

constexpr const char* kTag = "BattleTutoDataManager";
constexpr int kBossNumber = 11;
constexpr int kLastAttacker = 1;
constexpr float kLastAttackOthersWait = 200.0f;

} // namespace

void BattleTutoDataManager::settingBattleDataObjectsFromLoadData()
{
    keepProcess(JSONDataInitializer::create(),
                {"stage_data_dic", "commands", "mys", "battles", kFormationFileName, "sv_random_list.txt"});
    changeDataSettingPhase(PHASE_LOADING);
}

void BattleTutoDataManager::initWithClearData()
{
    // Nothing saved is read, but the set-up must still move on: a phase that never changes would
    // hold the battle start behind the loading screen.
    changeDataSettingPhase(PHASE_CHOOSE_LOADER);
}

void BattleTutoDataManager::setupStageStart()
{
    copyCharacterMotionFiles();
    if (MotionResources* motions = ResourcesManager::sharedManager()->getMotionResources()) {
        motions->setupForStageStart();
    }
    const int step = BattleTutoScene::_step;
    // The step is captured by value, so every character is started with the same step number.
    forEachCharacter(getAllCharactersOfStage(),
                     [step](BattleCharacter* character) { character->setupTutoBattleStart(step); });
    getStageData()->setEnteredStageByEnemies(false);
}

void BattleTutoDataManager::resurrection()
{
    resurrectionByCharacterNumber(kBossNumber);
}

bool BattleTutoDataManager::resurrectionByCharacterNumber(int number)
{
    BattleCharacter* character = getCharacterByNumber(number);
    if (character == nullptr) {
        engine::Log::warning(kTag, "no character " + std::to_string(number) + " to revive");
        return false;
    }
    character->resurrection();
    return true;
}

void BattleTutoDataManager::setupUnitsWithData(engine::Array* array)
{
    // The base set-up has to come first, because the loop below walks the units through
    // getUnits().
    BattleDataManager::setupUnitsWithData(array);
    forEachCharacter(getUnits(), [](BattleCharacter* unit) { unit->setupTutoByAfterSetup(); });
}

void BattleTutoDataManager::setTutoLastAttack()
{
    resetActionQueue();
    const auto wait = [](BattleCharacter* character) { character->setWait(kLastAttackOthersWait); };
    // A living unit 1 gets the wait of 200 here as well, and its own block below brings it back to
    // 0. Moving that block above these loops would leave it waiting like the others.
    forEachCharacter(getUnitsByAlive(), wait);
    forEachCharacter(getEnemiesOfStage(), wait);
    if (BattleCharacter* attacker = getCharacterByNumber(kLastAttacker)) {
        attacker->chargeMP(attacker->getMPMAX());
        attacker->setWait(0.0f);
    }
}
