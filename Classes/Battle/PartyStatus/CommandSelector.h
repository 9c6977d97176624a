#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

#include <vector>

class CommandButton;
class CommandButtonObserver;
class CommandSelectInfo;

namespace engine {
class Array;
}

// A row of four command buttons (tags 1001 to 1004 from the left) through which one command of a
// unit is chosen. The battle's unit commands layer builds on it; menu pages use it as it is to
// show a unit's commands.
class CommandSelector : public engine::Layer {
public:
    // Button kinds: parts drawn by the selector itself, or buttons with their own short glow.
    static constexpr int TYPE_CHILDS_PARENT = 1;
    static constexpr int TYPE_BUTTON_TYPE2 = 2;
    static constexpr int kButtonCount = 4;
    static constexpr int kFirstButtonTag = 1001;

    // Nullptr when the init fails.
    static CommandSelector* create(int type);

    // The engine layer's init, then the buttons of the kind.
    using engine::Layer::init;
    virtual bool init(int type);
    // Button i shows command i of the array, or a blank when the array has none; then the first
    // button is selected. Nothing without an array.
    virtual void setupCommandButtons(engine::Array* commands);
    // The button of the tag is selected and the others not; the tag becomes the selected command
    // tag, or the default tag when no button has it.
    virtual void setSelectingCommand(int tag);
    virtual void resetCommand() { setSelectingCommand(getButtonTagOfDefault()); }
    // The index of the first button with the tag; the number of buttons when none has it.
    virtual int getCommandButtonIndex(int tag) const;
    // The centre of the first button and the size of one.
    virtual engine::Rect getCommandButtonRect() const { return engine::Rect(68.0f, 40.0f, 130.0f, 50.0f); }
    virtual const std::vector<CommandButton*>& getCommandButtons() const { return _buttons; }
    // Stops the per-frame update, or starts it again.
    virtual void setUpdateEnabled(bool enabled);
    // Nothing here: the battle's unit commands give these their meaning.
    virtual void updateBySelectInfo(CommandSelectInfo* /*info*/) {}
    virtual void applyToSelectInfo(CommandSelectInfo* /*info*/) {}
    virtual void initSubLayers(int type);
    virtual int getSelectedCommandTag() const { return _selectedCommandTag; }

    void onEnter() override;
    // Also stops every scheduled callback and action.
    void onExit() override;

    CommandButton* getCommandButtonByIndex(int index) const;
    int getButtonTagOfDefault() const { return kFirstButtonTag; }
    void setButtonsObserver(CommandButtonObserver* observer);

    ~CommandSelector() override;

private:
    // Counted.
    std::vector<CommandButton*> _buttons;
    int _selectedCommandTag = kFirstButtonTag;
};
