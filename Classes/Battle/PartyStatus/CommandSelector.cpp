/*
 * Builds a row of command buttons, fills them from a command array and keeps one of them selected
 * by tag. The buttons are made once in init; later setups only change what they show. Callers
 * address a button by its tag or by its index in the list, and the lookups here convert between
 * them.
 */
#include "Battle/PartyStatus/CommandSelector.h"

#include "Battle/PartyStatus/CommandButton.h"
#include "Battle/PartyStatus/CommandButtonType2.h"

#include "engine/base/Array.h"

CommandSelector* CommandSelector::create(int type)
{
    auto* selector = new CommandSelector();
    if (!selector->init(type)) {
        selector->release();
        return nullptr;
    }
    selector->autorelease();
    return selector;
}

CommandSelector::~CommandSelector()
{
    // Balances the retain made in initSubLayers, which keeps the list's pointers valid apart from
    // the child list.
    for (CommandButton* button : _buttons) {
        button->release();
    }
}

bool CommandSelector::init(int type)
{
    if (!engine::Layer::init()) {
        return false;
    }
    initSubLayers(type);
    return true;
}

void CommandSelector::initSubLayers(int type)
{
    const engine::Rect rect = getCommandButtonRect();
    for (int i = 0; i < kButtonCount; ++i) {
        // The rectangle's origin is the centre of the first button, not a corner. With origin (50,
        // 40) and size 100 x 80, button 2 has its centre at (250, 40) and its offset, the lower
        // left corner, at (200, 0).
        const engine::Vec2 centre(rect.origin.x + rect.size.width * static_cast<float>(i), rect.origin.y);
        const engine::Vec2 offset = centre - engine::Vec2(rect.size.width / 2.0f, rect.size.height / 2.0f);
        CommandButton* button = nullptr;
        if (type == TYPE_CHILDS_PARENT) {
            button = CommandButton::createWithChildsParent(this, offset);
        } else if (type == TYPE_BUTTON_TYPE2) {
            button = CommandButtonType2::create();
        }
        if (button == nullptr) {
            continue;
        }
        addChild(button);
        // The tag follows the loop counter, while the list index follows the buttons really made,
        // so after a skipped button the two no longer run in step.
        button->setTag(kFirstButtonTag + i);
        button->setContentSize(rect.size);
        button->setPosition(centre);
        button->retain();
        _buttons.push_back(button);
    }
}

void CommandSelector::setupCommandButtons(engine::Array* commands)
{
    if (commands == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        // Buttons beyond the end of the array, or whose entry is not a CharacterCommand, become
        // blank; commands beyond the last button are ignored.
        auto* command =
            i < commands->count() ? dynamic_cast<CharacterCommand*>(commands->getObjectAtIndex(i)) : nullptr;
        if (command != nullptr) {
            _buttons[i]->setupWithCommand(command);
        } else {
            _buttons[i]->setupForBlank();
        }
    }
    resetCommand();
}

void CommandSelector::setSelectingCommand(int tag)
{
    bool found = false;
    for (CommandButton* button : _buttons) {
        if (button->getTag() == tag) {
            button->selected();
            found = true;
        } else {
            button->unselected();
        }
    }
    _selectedCommandTag = found ? tag : getButtonTagOfDefault();
}

int CommandSelector::getCommandButtonIndex(int tag) const
{
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        if (_buttons[i]->getTag() == tag) {
            return static_cast<int>(i);
        }
    }
    // An unknown tag gives the button count, one past the last index, for which
    // getCommandButtonByIndex returns null.
    return static_cast<int>(_buttons.size());
}

CommandButton* CommandSelector::getCommandButtonByIndex(int index) const
{
    if (index < 0 || index >= static_cast<int>(_buttons.size())) {
        return nullptr;
    }
    return _buttons[static_cast<std::size_t>(index)];
}

void CommandSelector::setButtonsObserver(CommandButtonObserver* observer)
{
    for (CommandButton* button : _buttons) {
        button->setObserver(observer);
    }
}

void CommandSelector::setUpdateEnabled(bool enabled)
{
    if (enabled) {
        scheduleUpdate();
    } else {
        unscheduleUpdate();
    }
}

void CommandSelector::onEnter()
{
    engine::Layer::onEnter();
}

void CommandSelector::onExit()
{
    engine::Layer::onExit();
    // This also ends an update started by setUpdateEnabled, and onEnter does not start it again.
    unscheduleAllCallbacks();
    stopAllActions();
}
