/*
 * Reuses the battle's command buttons on menu pages, where no fight is running. Set-up runs the
 * base class first and then overrides the button modes. The two layout methods place the same
 * buttons in one row or in a grid. placeOver ties a selector to a layout area and can be called
 * again to refit it.
 */
#include "QOX/Unit/QOXUnitCommandSelector.h"

#include "Battle/PartyStatus/CommandButton.h"

#include <cstddef>

bool QOXUnitCommandSelector::init()
{
    return CommandSelector::init(TYPE_BUTTON_TYPE2);
}

void QOXUnitCommandSelector::setupCommandButtons(engine::Array* commands)
{
    // The base must run first, as the loop below reads the modes to tell blank buttons from filled
    // ones.
    CommandSelector::setupCommandButtons(commands);
    if (commands == nullptr) {
        return;
    }
    // Menus have no battle state that could make a command unusable.
    for (CommandButton* button : getCommandButtons()) {
        if (button->getMode() != CommandButton::MODE_BLANK) {
            button->setMode(CommandButton::MODE_ENABLE);
        }
    }
}

void QOXUnitCommandSelector::update(float dt)
{
    for (CommandButton* button : getCommandButtons()) {
        button->update(dt);
        if (button->isSelected()) {
            button->playSelectingEffect();
        }
    }
}

int QOXUnitCommandSelector::getLastSelectableButtonTag() const
{
    int tag = 0;
    for (CommandButton* button : getCommandButtons()) {
        // Stops at the first blank, so a filled button after a gap is not counted.
        if (button->getMode() == CommandButton::MODE_BLANK) {
            break;
        }
        tag = button->getTag();
    }
    return tag;
}

void QOXUnitCommandSelector::setSelectorLayout(const engine::Rect& rect)
{
    const std::vector<CommandButton*>& buttons = getCommandButtons();
    const float count = static_cast<float>(buttons.size());
    const float width = getCommandButtonRect().size.width;
    // There is one more gap than buttons, counting both edges: four buttons 100 wide in 500 give
    // gaps of 20 and centres at 70, 190, 310 and 430. The gap turns negative, and the buttons
    // overlap, when they don't fit.
    const float gap = (rect.size.width - count * width) / (count + 1.0f);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const float x = gap + width / 2.0f + static_cast<float>(i) * (gap + width);
        buttons[i]->setPosition(engine::Vec2(x, rect.size.height / 2.0f));
    }
}

void QOXUnitCommandSelector::setSelectorLayout(const engine::Rect& rect, int perRow)
{
    if (perRow < 1) {
        return;
    }
    const std::vector<CommandButton*>& buttons = getCommandButtons();
    const int count = static_cast<int>(buttons.size());
    // Rounds up so a part-filled last row counts: 4 buttons at 3 a row make 2 rows.
    const int rows = (count + perRow - 1) / perRow;
    const engine::Size button = getCommandButtonRect().size;
    const float gapX = (rect.size.width - static_cast<float>(perRow) * button.width) / static_cast<float>(perRow + 1);
    const float gapY = (rect.size.height - static_cast<float>(rows) * button.height) / static_cast<float>(rows + 1);
    for (int i = 0; i < count; ++i) {
        const float x = gapX + button.width / 2.0f + (gapX + button.width) * static_cast<float>(i % perRow);
        // Row 0 gets the largest y. With height 220 and two rows of 80-high buttons the gap is 20,
        // giving y 160, then 60. i / perRow must stay an integer division.
        const float y =
            rect.size.height - button.height / 2.0f - gapY - (gapY + button.height) * static_cast<float>(i / perRow);
        CommandButton* each = buttons[static_cast<std::size_t>(i)];
        each->setPosition(engine::Vec2(x, y));
        each->unselected();
    }
}

void QOXUnitCommandSelector::placeOver(engine::RefPtr<QOXUnitCommandSelector>& selector, engine::Node* area,
                                       int perRow)
{
    if (area == nullptr) {
        return;
    }
    // Created only on the first call; later calls keep the caller's selector and just resize, move
    // and lay it out again.
    if (!selector) {
        QOXUnitCommandSelector* made = create();
        if (made == nullptr) {
            return;
        }
        area->addChild(made);
        selector = made;
    }
    selector->setContentSize(area->getContentSize());
    selector->setPosition(area->getPosition());
    selector->setSelectorLayout(area->getBoundingBox(), perRow);
}
