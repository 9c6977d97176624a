/*
 * Runs one unit's command buttons and MP bar during battle. setupWithUnit stores the unit's
 * number, not a pointer, and each update looks the unit up again, so the row does nothing while no
 * unit is found. A tap only changes the selected tag; the next update turns that tag into a
 * command index on the unit and tells the unit's view on the stage. In update the button modes are
 * set before the selection is handed over, because that step asks whether the chosen button is
 * usable. The selection can also be loaded from and saved to a CommandSelectInfo under the unit's
 * number.
 */
#include "Battle/PartyStatus/BattleUnitCommandsLayer.h"

#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/CharacterCommand.h"
#include "Battle/PartyStatus/BattleCommandMPBar.h"
#include "Battle/PartyStatus/CommandButton.h"
#include "Battle/PartyStatus/CommandSelectInfo.h"
#include "Battle/Stage/BattleCharacterLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"

namespace {

constexpr int kZMPBar = 100;
constexpr float kMPPerButton = 100.0f;
constexpr float kButtonWidth = 130.0f;

} // namespace

bool BattleUnitCommandsLayer::init()
{
    if (!CommandSelector::init(TYPE_CHILDS_PARENT)) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    return true;
}

void BattleUnitCommandsLayer::initSubLayers(int type)
{
    _mpBar = BattleCommandMPBar::create();
    if (_mpBar) {
        addChild(_mpBar.get(), kZMPBar);
    }
    CommandSelector::initSubLayers(type);
    setButtonsObserver(this);
}

// Number 0 means that no unit has been set, and it is never looked up.
BattleCharacter* BattleUnitCommandsLayer::character() const
{
    BattleDataManager* data = BattleStepContext::dataManager();
    return data != nullptr && _characterNumber != 0 ? data->getCharacterByNumber(static_cast<int>(_characterNumber))
                                                    : nullptr;
}

engine::Rect BattleUnitCommandsLayer::getMpBarRect(float maxMP)
{
    engine::Rect rect = getMpBarRect();
    // The width grows in whole buttons: a maximum of 100 gives 130, 150 gives 260 and 300 gives
    // 390. Above 300 the full width of 518 stays.
    if (maxMP <= kMPPerButton) {
        rect.size.width = kButtonWidth;
    } else if (maxMP <= 2.0f * kMPPerButton) {
        rect.size.width = 2.0f * kButtonWidth;
    } else if (maxMP <= 3.0f * kMPPerButton) {
        rect.size.width = 3.0f * kButtonWidth;
    }
    return rect;
}

void BattleUnitCommandsLayer::setupWithUnit(BattleCharacter* character)
{
    // A unit that is refused here leaves the earlier number in place, so the row goes on serving
    // the unit it had.
    if (character == nullptr || !character->isTargetEnable()) {
        return;
    }
    // Stored before the bar is checked, so the buttons work even when there is no MP bar.
    _characterNumber = character->getCharacterNumber();
    if (!_mpBar) {
        return;
    }
    const engine::Rect rect = getMpBarRect(character->getMPMAX());
    _mpBar->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    _mpBar->setPosition(rect.origin);
    _mpBar->setupWithMaxSize(rect.size);
    _mpBar->setupValues(character->getMPMAX(), 0.0f, character->getMP());
}

void BattleUnitCommandsLayer::update(float /*dt*/)
{
    BattleCharacter* unit = character();
    if (unit == nullptr) {
        return;
    }
    updateMPBar(unit);
    updateCommandButtons(unit);
    updateSelectedCommandOfCharacter(unit);
}

void BattleUnitCommandsLayer::updateMPBar(BattleCharacter* character)
{
    if (character != nullptr && _mpBar) {
        _mpBar->updateCurrentValue(character->getMP());
    }
}

void BattleUnitCommandsLayer::updateCommandButtons(BattleCharacter* character)
{
    if (character == nullptr) {
        return;
    }
    const std::vector<CommandButton*>& buttons = getCommandButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        CommandButton* button = buttons[i];
        const int id = button->getCommandID();
        // These buttons keep their mode, but they still count in i, so the index of the buttons
        // after them matches their place in the row.
        if (id == CharacterCommand::kBlankID || id == CharacterCommand::kNotExecutableID) {
            continue;
        }
        const int index = static_cast<int>(i);
        const float needed =
            static_cast<float>(static_cast<int>(BattleCharacter::getUseMPByCommandIndex(index))) + 100.0f;
        // Having exactly the needed MP is enough to enable the button.
        const CommandButton::Mode mode =
            character->getMP() >= needed ? CommandButton::MODE_ENABLE : CommandButton::MODE_DISABLE;
        // The mode found from the MP is only a proposal; the unit's abnormal status has the last
        // word on it.
        button->setMode(CommandButton::getModeWithCharacterAbnormalStatus(character, index, mode));
        button->update(0.0f);
    }
}

void BattleUnitCommandsLayer::updateSelectedCommandOfCharacter(BattleCharacter* character)
{
    if (character == nullptr) {
        return;
    }
    const int index = getCommandButtonIndex(getSelectedCommandTag());
    CommandButton* button = getCommandButtonByIndex(index);
    if (button == nullptr) {
        return;
    }
    // Only the index given to the unit falls back to 0; the selected tag is left alone. A skill at
    // index 2 that is not usable yet gives 0 now and 2 in the first update that finds it usable.
    const int next = button->isUsable() ? index : 0;
    // This runs with every update, so without the early return the stage view would be told of a
    // new command each time.
    if (next == character->getSelectedCommandIndex()) {
        return;
    }
    character->setSelectedCommandIndex(next);
    BattleStageLayer* stage = BattleStepContext::stageLayer();
    if (BattleCharacterLayer* view = stage != nullptr ? stage->getCharacterLayerByNo(_characterNumber) : nullptr) {
        view->selectedCommand();
    }
}

void BattleUnitCommandsLayer::tappedButton(CommandButton* button)
{
    Battle::System* system = Battle::System::sharedSystem();
    // While auto battle is on a tap changes nothing and makes no sound.
    if (button == nullptr || system == nullptr || system->getAutoBattleMode() == Battle::System::AUTO_BATTLE_MODE_ON) {
        return;
    }
    setSelectingCommand(button->getTag());
    system->soundEffectPlayWithDelayAndFilepath(0.0f, kTapSound);
}

bool BattleUnitCommandsLayer::shouldResetSelectingState(CommandButton* button, int selectionType) const
{
    if (button == nullptr || selectionType == CommandSelectInfo::SELECTION_TYPE_KEEP || !button->isSelected()) {
        return false;
    }
    // The default command needs no reset, as it is what a reset would lead to.
    return button->getTag() != getButtonTagOfDefault();
}

void BattleUnitCommandsLayer::updateForExecutedCommand(int commandID)
{
    const int selectionType = CommandSelectInfo::getSelectionType();
    for (CommandButton* button : getCommandButtons()) {
        if (shouldResetSelectingState(button, selectionType) && button->getCommandID() == commandID) {
            resetCommand();
            // Hands the new selection to the unit at once instead of waiting for the next update.
            updateSelectedCommandOfCharacter(character());
        }
    }
}

void BattleUnitCommandsLayer::updateBySelectInfo(CommandSelectInfo* info)
{
    if (info == nullptr) {
        return;
    }
    const int tag = info->getSelectedTag(static_cast<int>(_characterNumber), getButtonTagOfDefault());
    CommandButton* button = getCommandButtonByIndex(getCommandButtonIndex(tag));
    // A remembered tag is taken only if its button still exists and can be selected; otherwise the
    // row starts with the default command.
    setSelectingCommand(button != nullptr && button->isSelectable() ? tag : getButtonTagOfDefault());
}

void BattleUnitCommandsLayer::applyToSelectInfo(CommandSelectInfo* info)
{
    if (info != nullptr) {
        // Saves the chosen tag, not the index the unit was given, so a skill that is waiting for
        // MP is remembered as chosen.
        info->setSelectedTag(static_cast<int>(_characterNumber), getSelectedCommandTag());
    }
}

void BattleUnitCommandsLayer::updateAtSynchronizedTimingWithUnits()
{
    // Each button is asked, selected or not, all in the same call.
    for (CommandButton* button : getCommandButtons()) {
        button->playSelectingEffect();
    }
}
