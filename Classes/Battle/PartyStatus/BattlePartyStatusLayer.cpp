/*
 * Keeps ten panels, matched by index to the units of the battle data, and decides where each one
 * rests and when it enters or drops out. Set-up fills the panels, gives field units the on-screen
 * places, restores the command choices and starts the staggered entry. During battle, calls that
 * name a unit number find the panel by that number and pass it the current character. Movements
 * are tracked by action tags, which the isFinished methods poll. Command choices travel between
 * the panels and the deck's CommandSelectInfo, and are written back when a wave or the battle
 * ends.
 */
#include "Battle/PartyStatus/BattlePartyStatusLayer.h"

#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleFormation.h"
#include "Battle/BattleStageData.h"
#include "Battle/DeckInfo.h"
#include "Battle/PartyStatus/BattleUnitCommandsLayer.h"
#include "Battle/PartyStatus/BattleUnitStatusIcon.h"
#include "Battle/PartyStatus/BattleUnitStatusLayer.h"
#include "Battle/PartyStatus/CommandSelectInfo.h"
#include "Battle/Stage/BattleCharacterLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"

#include "engine/base/Array.h"
#include "engine/base/TimeTolerance.h"

#include <algorithm>

namespace {

// Where a panel rests while its unit is not on the field.
const engine::Vec2 kOffScreen(320.0f, -200.0f);
constexpr float kEnterDelayStep = 0.2f;
constexpr float kPanelHeight = 100.0f;

Battle::DeckInfo* deckInfo()
{
    BattleStageData* stage = BattleStepContext::stageData();
    return stage != nullptr ? stage->getDeckInfo() : nullptr;
}

// The i-th unit of the battle data; null past the last.
BattleCharacter* unitAt(std::size_t index)
{
    BattleDataManager* data = BattleStepContext::dataManager();
    engine::Array* units = data != nullptr ? data->getUnits() : nullptr;
    if (units == nullptr || index >= units->count()) {
        return nullptr;
    }
    // An entry of another type also gives null, so callers treat it like an absent unit.
    return dynamic_cast<BattleCharacter*>(units->getObjectAtIndex(index));
}

} // namespace

BattlePartyStatusLayer::~BattlePartyStatusLayer()
{
    // Pairs with the retain in createLayers.
    for (BattleUnitStatusLayer* panel : _statusLayers) {
        panel->release();
    }
}

bool BattlePartyStatusLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    createLayers();
    initDisplayOrders();
    // createLayers stops at the first panel it cannot make, so a short list is how the failure
    // shows here.
    return _statusLayers.size() == static_cast<std::size_t>(kPanelCount);
}

void BattlePartyStatusLayer::createLayers()
{
    for (int i = 0; i < kPanelCount; ++i) {
        BattleUnitStatusLayer* panel = BattleUnitStatusLayer::create();
        if (panel == nullptr) {
            return;
        }
        panel->setPosition(kOffScreen);
        addChild(panel);
        // The vector holds raw pointers, so the layer takes a reference of its own; the panels
        // then stay alive even if they are removed as children.
        panel->retain();
        _statusLayers.push_back(panel);
    }
}

void BattlePartyStatusLayer::initDisplayOrders()
{
    _displayOrders.clear();
    for (std::size_t i = 0; i < _statusLayers.size(); ++i) {
        _displayOrders.push_back(static_cast<int>(i));
    }
}

BattleCharacter* BattlePartyStatusLayer::characterOf(unsigned int number)
{
    BattleDataManager* data = BattleStepContext::dataManager();
    return data != nullptr ? data->getCharacterByNumber(static_cast<int>(number)) : nullptr;
}

CommandSelectInfo* BattlePartyStatusLayer::selectInfo()
{
    Battle::DeckInfo* deck = deckInfo();
    return deck != nullptr ? deck->getCommandSelectInfo() : nullptr;
}

// ---- set-up -----------------------------------------------------------------------------------

void BattlePartyStatusLayer::updateSetupStage(int /*index*/)
{
    // The index plays no part: the flag alone lets the first call through and makes later ones do
    // nothing. setupForResurrection calls setupPanels directly and so is not held back by it.
    if (_initedBattle) {
        return;
    }
    setupPanels();
    _initedBattle = true;
}

void BattlePartyStatusLayer::setupForResurrection()
{
    setupPanels();
}

void BattlePartyStatusLayer::setupPanels()
{
    initDisplayOrders();
    setupWithUnits();
    for (BattleUnitStatusLayer* panel : _statusLayers) {
        // Moves even field panels out of view before the entry starts, wherever an earlier set-up
        // or formation change left them. The default positions given by setupWithUnits are not
        // touched.
        panel->setPosition(kOffScreen);
    }
    loadCommandSelectInfo();
    enterBattleStatusLayers();
}

std::vector<engine::Vec2> BattlePartyStatusLayer::getPositionsOfUnitLayers() const
{
    const float height = getContentSize().height;
    std::vector<engine::Vec2> positions;
    for (int i = 0; i < kPanelCount; ++i) {
        // Panel centres, measured down from the top: a layer 500 high gives y 450, 350, 250, 150
        // and 50.
        positions.push_back(i < kOnScreenCount ? engine::Vec2(320.0f, height - kPanelHeight / 2.0f -
                                                                          kPanelHeight * static_cast<float>(i))
                                               : kOffScreen);
    }
    return positions;
}

void BattlePartyStatusLayer::setupWithUnits()
{
    const std::vector<engine::Vec2> positions = getPositionsOfUnitLayers();
    // Counts field units apart from the panel index, so benched units leave no gap: with units 0
    // and 2 on the field and 1 on the bench, panel 2 takes the second place.
    std::size_t onField = 0;
    for (std::size_t i = 0; i < _statusLayers.size(); ++i) {
        BattleUnitStatusLayer* panel = _statusLayers[i];
        BattleCharacter* unit = unitAt(i);
        if (unit == nullptr) {
            panel->setupForDisable();
            panel->setDefaultPosition(kOffScreen);
            panel->setPosition(kOffScreen);
            continue;
        }
        panel->setupWithUnit(unit);
        const bool field = unit->getPositionStatus() == BattleCharacter::POSITION_STATUS_FIELD;
        // The list has ten entries and the last five are off screen, so a sixth field unit would
        // rest out of view.
        panel->setDefaultPosition(field && onField < positions.size() ? positions[onField] : kOffScreen);
        onField += field ? 1 : 0;
    }
}

void BattlePartyStatusLayer::enterBattleStatusLayers()
{
    float delay = 0.0f;
    for (int order : _displayOrders) {
        if (order < 0 || order >= static_cast<int>(_statusLayers.size())) {
            continue;
        }
        BattleUnitStatusLayer* panel = _statusLayers[static_cast<std::size_t>(order)];
        // The delay grows only when a panel really starts to enter, so skipped ones cause no
        // pause: the first three to enter get 0, 0.2 and 0.4 seconds.
        if (panel->isInBattle() && panel->enterBattle(delay, kTagEnter)) {
            delay += kEnterDelayStep;
        }
    }
}

void BattlePartyStatusLayer::dropoutBattleStatusLayers()
{
    BattleStageLayer* stage = BattleStepContext::stageLayer();
    for (BattleUnitStatusLayer* panel : _statusLayers) {
        if (!panel->isInBattle()) {
            continue;
        }
        BattleCharacterLayer* view =
            stage != nullptr ? stage->getCharacterLayerByNo(panel->getCharacterNumber()) : nullptr;
        // A panel leaves when its character has no view on the stage or a disabled one. Without a
        // stage layer this holds for every panel in battle.
        if (view == nullptr || !view->isEnable()) {
            panel->dropoutBattle(kTagDropout);
        }
    }
}

bool BattlePartyStatusLayer::isFinishedAction(int tag) const
{
    // An action that has ended is no longer found by its tag, so one panel still holding it means
    // the movement goes on. With nothing running the answer is true at once.
    for (BattleUnitStatusLayer* panel : _statusLayers) {
        if (panel->getActionByTag(tag) != nullptr) {
            return false;
        }
    }
    return true;
}

bool BattlePartyStatusLayer::isFinishedActionOfIcon(int tag) const
{
    for (BattleUnitStatusLayer* panel : _statusLayers) {
        if (panel->getIcon() != nullptr && panel->getIcon()->getActionByTag(tag) != nullptr) {
            return false;
        }
    }
    return true;
}

// ---- forwarding -------------------------------------------------------------------------------

BattleUnitStatusLayer* BattlePartyStatusLayer::getUnitStatusLayerByNumber(unsigned int number) const
{
    // Zero never finds a panel, even if one reports 0 as its character number.
    if (number == 0) {
        return nullptr;
    }
    for (BattleUnitStatusLayer* panel : _statusLayers) {
        if (panel->getCharacterNumber() == number) {
            return panel;
        }
    }
    return nullptr;
}

void BattlePartyStatusLayer::updateUnitStatusLayer(unsigned int number)
{
    if (BattleUnitStatusLayer* panel = getUnitStatusLayerByNumber(number)) {
        panel->updateWithUnitData(characterOf(number));
    }
}

void BattlePartyStatusLayer::updateUnitStatusLayer(unsigned int number, BattleActionResultData* result)
{
    if (BattleUnitStatusLayer* panel = getUnitStatusLayerByNumber(number)) {
        panel->updateWithActionResult(result, characterOf(number));
    }
}

void BattlePartyStatusLayer::updateUnitStatusLayer(unsigned int number, int commandId)
{
    if (BattleUnitStatusLayer* panel = getUnitStatusLayerByNumber(number)) {
        panel->updateWithUnitData(characterOf(number), commandId);
    }
}

void BattlePartyStatusLayer::updateUnitStatusLayers()
{
    // Pairs panels and units by index instead of by number, as setupWithUnits does; panels past
    // the last unit are left as they are.
    for (std::size_t i = 0; i < _statusLayers.size(); ++i) {
        if (BattleCharacter* unit = unitAt(i)) {
            _statusLayers[i]->updateWithUnitData(unit);
        }
    }
}

void BattlePartyStatusLayer::updateHpLayers(unsigned int number, int value)
{
    if (BattleUnitStatusLayer* panel = getUnitStatusLayerByNumber(number)) {
        panel->updateHPLayers(value);
    }
}

void BattlePartyStatusLayer::updateHpLayersAllCharacter(int value)
{
    for (BattleUnitStatusLayer* panel : _statusLayers) {
        panel->updateHPLayers(value);
    }
}

void BattlePartyStatusLayer::updateHPDisplayOfCharacters()
{
    for (BattleUnitStatusLayer* panel : _statusLayers) {
        panel->updateVisibleOfHP();
    }
}

void BattlePartyStatusLayer::transformed(BattleCharacter* character)
{
    // Enemies have no panel here, so only units go on.
    if (character == nullptr || !character->isUnit()) {
        return;
    }
    BattleUnitStatusLayer* panel = getUnitStatusLayerByNumber(character->getCharacterNumber());
    if (panel == nullptr) {
        return;
    }
    // The order matters: the old children go first, or the new sub-layers would be added on top of
    // them. The unit's data and its stored command choice are then put into the new ones.
    panel->removeAllChildren();
    panel->initSubLayers();
    panel->setupWithUnit(character);
    loadCommandSelectInfo(panel);
    // Fetched only now, because the icon from before the rebuild has been removed.
    if (BattleUnitStatusIcon* icon = panel->getIcon()) {
        icon->enterBattle(0.2f, 1);
    }
}

// ---- command choice ---------------------------------------------------------------------------

void BattlePartyStatusLayer::loadCommandSelectInfo(BattleUnitStatusLayer* panel)
{
    // With the once selection type, stored choices are not put back, so the commands layer keeps
    // what it already shows.
    if (panel == nullptr || panel->getCommandsLayer() == nullptr ||
        CommandSelectInfo::getSelectionType() == CommandSelectInfo::SELECTION_TYPE_ONCE) {
        return;
    }
    panel->getCommandsLayer()->updateBySelectInfo(selectInfo());
}

void BattlePartyStatusLayer::loadCommandSelectInfo()
{
    for (BattleUnitStatusLayer* panel : _statusLayers) {
        loadCommandSelectInfo(panel);
    }
}

void BattlePartyStatusLayer::reloadCommandSelectInfo()
{
    Battle::DeckInfo* deck = deckInfo();
    if (deck == nullptr) {
        return;
    }
    // Loaded before the panels read from it; otherwise they would be given the choices held before
    // the reload.
    deck->load();
    loadCommandSelectInfo();
}

void BattlePartyStatusLayer::saveCommandSelectInfo()
{
    CommandSelectInfo* info = selectInfo();
    if (info == nullptr) {
        return;
    }
    // The choices are gathered into the shared info even in auto battle; only the deck's update
    // and save below are skipped then.
    for (BattleUnitStatusLayer* panel : _statusLayers) {
        if (panel->getCommandsLayer() != nullptr) {
            panel->getCommandsLayer()->applyToSelectInfo(info);
        }
    }
    Battle::System* system = BattleStepContext::system();
    if (system != nullptr && system->getAutoBattleMode() == Battle::System::AUTO_BATTLE_MODE_ON) {
        return;
    }
    // Not checked for null, because a non-null info was already obtained through this same deck.
    Battle::DeckInfo* deck = deckInfo();
    deck->update();
    deck->save();
}

// ---- phases -----------------------------------------------------------------------------------

void BattlePartyStatusLayer::setupForNextStage()
{
    // The choices are read from the panels before these are prepared for the next wave, so nothing
    // done there can affect what is saved.
    saveCommandSelectInfo();
    for (BattleUnitStatusLayer* panel : _statusLayers) {
        panel->setupForNextStage();
    }
}

void BattlePartyStatusLayer::setupForBattleEnd()
{
    saveCommandSelectInfo();
    for (BattleUnitStatusLayer* panel : _statusLayers) {
        panel->setupForBattleEnd();
    }
}

void BattlePartyStatusLayer::setupForBattleStart()
{
    for (BattleUnitStatusLayer* panel : _statusLayers) {
        panel->setupForStageBattleStart();
    }
}

void BattlePartyStatusLayer::setupForBeforeResult()
{
    for (BattleUnitStatusLayer* panel : _statusLayers) {
        panel->setupForBeforeResult();
    }
}

void BattlePartyStatusLayer::updateUnitStatusLayerForChangeUnit()
{
    BattleStageData* stage = BattleStepContext::stageData();
    BattleFormation* formation = stage != nullptr ? stage->getPartyFormation() : nullptr;
    if (formation == nullptr) {
        return;
    }
    const std::vector<engine::Vec2> positions = getPositionsOfUnitLayers();
    std::vector<BattleUnitStatusLayer*> fieldPanels;
    // The order of the identifiers becomes the order of the places. Numbers of 0 or less and units
    // without a panel are passed over without leaving a gap: 3, 0, 7 puts unit 3 first and unit 7
    // second. Panels beyond the fifth are ignored.
    for (int number : formation->createIdentifierList()) {
        BattleUnitStatusLayer* panel =
            number > 0 ? getUnitStatusLayerByNumber(static_cast<unsigned int>(number)) : nullptr;
        if (panel != nullptr && fieldPanels.size() < static_cast<std::size_t>(kOnScreenCount)) {
            fieldPanels.push_back(panel);
        }
    }
    for (std::size_t j = 0; j < fieldPanels.size(); ++j) {
        BattleUnitStatusLayer* panel = fieldPanels[j];
        // A panel not yet in battle belongs to a unit coming in: it is filled again and put 50
        // beyond the left edge at the height of its row. Panels already in battle keep their
        // current position and only get a new default position, so they do not jump here.
        if (!panel->isInBattle()) {
            panel->setupWithUnit(characterOf(panel->getCharacterNumber()));
            panel->setPosition(engine::Vec2(-panel->getContentSize().width - 50.0f, positions[j].y));
            loadCommandSelectInfo(panel);
        }
        panel->setDefaultPosition(positions[j]);
        // Lower rows get a higher order and are drawn over the rows above them.
        panel->setLocalZOrder(100 + static_cast<int>(j));
    }
    for (BattleUnitStatusLayer* panel : _statusLayers) {
        // The remaining panels leave the screen at once, without a dropout movement.
        if (std::find(fieldPanels.begin(), fieldPanels.end(), panel) == fieldPanels.end()) {
            panel->setPosition(kOffScreen);
            panel->setDefaultPosition(kOffScreen);
        }
    }
}

// ---- frame ------------------------------------------------------------------------------------

void BattlePartyStatusLayer::update(float dt)
{
    _elapsedSynchronized += dt;
    if (!engine::TimeTolerance::reached(_elapsedSynchronized, kSynchronizedInterval)) {
        return;
    }
    // Starts again from zero instead of carrying the excess over: if a frame brings the sum to
    // 4.1, the extra 0.1 is dropped. One shared timer for all panels keeps their effects in step.
    _elapsedSynchronized = 0.0f;
    for (BattleUnitStatusLayer* panel : _statusLayers) {
        if (panel->isInBattle()) {
            panel->updateAtSynchronizedTimingWithUnits();
        }
    }
}
