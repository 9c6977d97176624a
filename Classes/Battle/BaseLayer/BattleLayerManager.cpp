/*
 * Passes each step of a battle on to the sub-layers of the current battle layer: the phases of an
 * action, a new wave, a resurrection, results and HP changes, and the movies that open a stage.
 * Nothing is cached here; each call fetches the layers again through getBattleLayer(), so a layer
 * that has been replaced or removed is noticed at the next call. A missing layer is skipped while
 * the others are still served, so callers need no checks of their own. Results take a longer path,
 * from the target's number through the battle system's data manager to the party status layer,
 * which is updated for units only.
 */
#include "Battle/BaseLayer/BattleLayerManager.h"

#include "Battle/AT/BattleATLayer.h"
#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BattleActionData.h"
#include "Battle/BattleActionResultData.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/CharacterCommand.h"
#include "Battle/PartyStatus/BattlePartyStatusLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Stage/StageInfoLayer.h"
#include "Battle/System.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <initializer_list>
#include <utility>

namespace {

// In the normal opening these go out in one call and are staggered: 3.0 for the footsteps, 3.6 for
// the units, 3.8 for the scroll, 4.0 for the stage information. Changing one alone can upset that
// order.
constexpr float kStageScrollDuration = 3.8f;
constexpr float kUnitsDashDuration = 3.6f;
constexpr float kStageInfoEndDelay = 4.0f;
constexpr float kPvPStageInfoEndDelay = 4.5f;
constexpr float kFootstepsDuration = 3.0f;
constexpr float kTutorialAfterScroll = 0.5f;

// {"actions": {name: seconds, ...}} with the names in the order given.
engine::Dictionary* createActionsData(std::initializer_list<std::pair<const char*, float>> times)
{
    // The pair {"enemy_mini", 0.15f} ends up as data["actions"]["enemy_mini"], a Float object. An
    // empty list still gives an "actions" entry, just with nothing in it.
    engine::Dictionary* actions = engine::Dictionary::create();
    for (const auto& [name, seconds] : times) {
        actions->setObject(engine::Float::create(seconds), name);
    }
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(actions, "actions");
    return data;
}

} // namespace

// ---- access --------------------------------------------------------------------------------------

BattleStageLayer* BattleLayerManager::getStageLayer()
{
    // Null has two sources, no battle layer at all or a battle layer without this sub-layer, and
    // callers handle both with one test.
    BattleLayer* layer = getBattleLayer();
    return layer ? layer->getStageLayer() : nullptr;
}

BattleATLayer* BattleLayerManager::getATLayer()
{
    BattleLayer* layer = getBattleLayer();
    return layer ? layer->getATLayer() : nullptr;
}

BattlePartyStatusLayer* BattleLayerManager::getPartyStatusLayer()
{
    BattleLayer* layer = getBattleLayer();
    return layer ? layer->getPartyStatusLayer() : nullptr;
}

Battle::StageInfoLayer* BattleLayerManager::getStageInfoLayer()
{
    BattleLayer* layer = getBattleLayer();
    return layer ? layer->getStageInfoLayer() : nullptr;
}

// ---- the phases of an action ---------------------------------------------------------------------

void BattleLayerManager::setupForBeforeAction()
{
    // Stage and party status prepare here; the AT layer takes no part in this phase and is first
    // told in setupForAfterPlay().
    if (BattleStageLayer* stage = getStageLayer()) {
        stage->setupForBeforeAction();
    }
    if (BattlePartyStatusLayer* party = getPartyStatusLayer()) {
        party->setupForBeforeAction();
    }
}

void BattleLayerManager::setupForBeforePlay()
{
    if (BattleStageLayer* stage = getStageLayer()) {
        stage->setupForBeforePlay();
    }
}

void BattleLayerManager::setupForAfterPlay()
{
    if (BattleStageLayer* stage = getStageLayer()) {
        stage->setupForAfterPlay();
    }
    if (BattleATLayer* at = getATLayer()) {
        at->setupForAfterPlay();
    }
}

void BattleLayerManager::setupForAfterAction()
{
    if (BattleStageLayer* stage = getStageLayer()) {
        stage->setupForAfterAction();
    }
}

// ---- waves and results ---------------------------------------------------------------------------

void BattleLayerManager::setupForEnemiesByStageNum(int index)
{
    // The same index goes unchanged to all three layers, so they stay on the same wave.
    if (BattleStageLayer* stage = getStageLayer()) {
        stage->setupForEnemiesByStageNum(index);
    }
    if (BattlePartyStatusLayer* party = getPartyStatusLayer()) {
        party->updateSetupStage(index);
    }
    if (BattleATLayer* at = getATLayer()) {
        at->updateSetupStage(index);
    }
}

void BattleLayerManager::setupForBeforeResurrection()
{
    if (BattleStageLayer* stage = getStageLayer()) {
        stage->setupForBeforeResurrection();
    }
    if (BattlePartyStatusLayer* party = getPartyStatusLayer()) {
        party->setupForResurrection();
    }
    if (BattleATLayer* at = getATLayer()) {
        at->setupResurrection();
    }
}

bool BattleLayerManager::isPlayingEnemyDead()
{
    BattleStageLayer* stage = getStageLayer();
    // Without a stage the answer is false, so code waiting for the enemies' death animations does
    // not wait forever.
    return stage != nullptr && stage->getPlayingEnemyDead()->count() > 0;
}

bool BattleLayerManager::isFinishRunAction()
{
    BattleStageLayer* stage = getStageLayer();
    // A missing stage counts as finished, for the same reason that isPlayingEnemyDead() answers
    // false then.
    return stage == nullptr || stage->isFinishRunAction();
}

void BattleLayerManager::updateCharacterLayers(BattleActionResultData* result)
{
    BattlePartyStatusLayer* party = getPartyStatusLayer();
    Battle::System* system = Battle::System::sharedSystem();
    BattleDataManager* data = system ? system->getDataManager() : nullptr;
    // A missing system has already made data null, so this one test covers it too.
    if (result == nullptr || party == nullptr || data == nullptr) {
        return;
    }
    BattleCharacter* target = data->getCharacterByNumber(result->getTargetNumber());
    // Results aimed at any other character type, or at a number the data manager does not know,
    // change nothing here.
    if (target != nullptr && target->getCharacterType() == BattleCharacter::CHARACTER_TYPE_UNIT) {
        party->updateUnitStatusLayer(target->getCharacterNumber(), result);
    }
}

void BattleLayerManager::applyFinishActionResultsOnLayer(engine::Array* results, int number)
{
    if (results != nullptr) {
        for (engine::Ref* entry : *results) {
            // Entries of another class are passed over instead of ending the loop.
            if (auto* result = dynamic_cast<BattleActionResultData*>(entry)) {
                updateCharacterLayers(result);
            }
        }
    }
    // Runs even when results is null or empty, so the character given by number is refreshed in
    // either case.
    updateUnitStatusLayer(number);
}

void BattleLayerManager::updateUnitStatusLayer(int number, BattleActionData* actionData)
{
    BattlePartyStatusLayer* party = getPartyStatusLayer();
    // The sign is tested before the cast because -1 would turn into a huge unsigned number.
    // Numbers that do not belong to units stop here as well.
    if (party == nullptr || number < 0 || !BattleCharacter::isUnitNumber(static_cast<unsigned int>(number))) {
        return;
    }
    // -1 stands for "no command" and stays when there is no action data, no action id, or no
    // command for the id. Only the last id counts: with ids 3 and 7, the command looked up is the
    // one for 7.
    int commandId = -1;
    if (actionData != nullptr && !actionData->getActionIds().empty()) {
        CharacterCommand* command = actionData->getCommand(actionData->getActionIds().back());
        commandId = command ? command->getID() : -1;
    }
    party->updateUnitStatusLayer(static_cast<unsigned int>(number), commandId);
}

void BattleLayerManager::updateHPLayersOfCharacter(int number, int value)
{
    // A negative number skips only the stage; the party status below is still updated.
    if (BattleStageLayer* stage = getStageLayer(); stage != nullptr && number >= 0) {
        stage->updateHpLayers(static_cast<unsigned int>(number), static_cast<float>(value));
    }
    if (BattlePartyStatusLayer* party = getPartyStatusLayer()) {
        // The party status gets only whether value is non-zero: 5 reaches the stage as 5.0 and
        // this call as true, while 0 arrives here as false.
        party->updateHpLayersAllCharacter(value != 0);
    }
}

void BattleLayerManager::updateHPDisplayOfUnits()
{
    if (BattleStageLayer* stage = getStageLayer()) {
        stage->updateHpDisplayOfCharacters();
    }
    if (BattlePartyStatusLayer* party = getPartyStatusLayer()) {
        party->updateHPDisplayOfCharacters();
    }
}

void BattleLayerManager::updateHPDisplayOfEnemies()
{
    // The same stage call as in updateHPDisplayOfUnits(), which takes no side to choose; the
    // difference is that the party status is left alone.
    if (BattleStageLayer* stage = getStageLayer()) {
        stage->updateHpDisplayOfCharacters();
    }
}

// ---- stage-start movies --------------------------------------------------------------------------

void BattleLayerManager::startMovieOfStageInfo()
{
    // Needed although each layer is tested below: without it the footsteps would play with no
    // battle on screen.
    if (getBattleLayer() == nullptr) {
        return;
    }
    Battle::StageInfoLayer* info = getStageInfoLayer();
    BattleStageLayer* stage = getStageLayer();
    if (info != nullptr) {
        info->moveStageStart();
    }
    if (stage != nullptr) {
        stage->moveStageStart(kStageScrollDuration);
        stage->moveStageStartToUnit(kUnitsDashDuration);
    }
    if (info != nullptr) {
        info->setMoveStageEnd(kStageInfoEndDelay);
    }
    if (Battle::System* system = Battle::System::sharedSystem()) {
        system->soundEffectPlayOfStep(kFootstepsDuration);
    }
}

void BattleLayerManager::startMovieOfPVPStageInfo()
{
    // Here only the stage information moves; the stage does not scroll, the units do not dash and
    // no footsteps are played.
    if (Battle::StageInfoLayer* info = getStageInfoLayer()) {
        info->moveStageStart();
        info->setMoveStageEnd(kPvPStageInfoEndDelay);
    }
}

void BattleLayerManager::tutoStartMovieOfStageInfo()
{
    if (Battle::StageInfoLayer* info = getStageInfoLayer()) {
        info->moveStageStartForTutorial();
    }
    BattleStageLayer* stage = getStageLayer();
    if (stage == nullptr) {
        return;
    }
    // The enemies' view never starts in this half: its time lies 2^31 seconds away.
    engine::Dictionary* data =
        createActionsData({{"start", 0.0f}, {"wait_stage_view", 0.0f}, {"enemy_view_start", 2147483648.0f}});
    // A zero duration leaves the timed scroll to tutoStartMovieOfStageInfoToAfter(), the second
    // half.
    stage->moveStageStart(0.0f);
    stage->moveStageStartToUnit(data);
}

void BattleLayerManager::tutoStartMovieOfStageInfoToAfter()
{
    if (getBattleLayer() == nullptr) {
        return;
    }
    // One table drives both the stage information and the units, which keeps the two in step. Its
    // "end" of 0.5 equals kTutorialAfterScroll, so change them together.
    engine::Dictionary* data = createActionsData({{"start", 0.0f},
                                                  {"enemy_view_start", 0.0f},
                                                  {"enemy_mini", 0.15f},
                                                  {"enemy_normal", 0.23f},
                                                  {"enemy_view_effect_end", 0.28f},
                                                  {"end", 0.5f}});
    if (Battle::StageInfoLayer* info = getStageInfoLayer()) {
        info->setMoveStageEnd(data);
    }
    if (BattleStageLayer* stage = getStageLayer()) {
        stage->moveStageStart(kTutorialAfterScroll);
        stage->moveStageStartToUnit(data);
    }
    if (Battle::System* system = Battle::System::sharedSystem()) {
        // Reached even if the stage or its information layer is missing, but not without a battle
        // layer, because of the return at the top.
        system->soundEffectStopLoop();
    }
}
