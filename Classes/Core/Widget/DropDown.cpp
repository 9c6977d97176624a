/*
 * Ties a trigger button to a menu that opens and closes with it. Button presses, touches that
 * begin while the menu is open and chosen rows all end in setDropping, which keeps the _open flag,
 * the title's mark and the menu in step. The drop-down is the menu's observer: it supplies cells
 * and receives taps, and turns to its own observer for both when one is set. init succeeds even if
 * the button or menu could not be made, so the other methods check for null.
 */
#include "Core/Widget/DropDown.h"

#include "Core/Widget/DropCellData.h"
#include "Core/Widget/DropDownObserver.h"
#include "Core/Widget/DropMenu.h"
#include "Core/Widget/DropTableCell.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"

namespace {
constexpr const char* kTag = "DropDown";
// Titles and fonts are set for both states, so the text stays the same while the button is held
// down.
constexpr engine::Control::State kTitleStates[] = {engine::Control::State::NORMAL,
                                                   engine::Control::State::HIGH_LIGHTED};
} // namespace

DropDown::~DropDown() = default;

bool DropDown::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    initTouch();
    initTriggerButton();
    // Comes after the button, whose height decides where the menu is placed.
    initDropMenu();
    return true;
}

void DropDown::initTouch()
{
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    if (listener == nullptr) {
        engine::Log::error(kTag, "the touch listener cannot be made; touches elsewhere leave the menu open");
        return;
    }
    // The listener only watches: touches must still reach whatever lies beneath, including the
    // button and the menu's rows.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void DropDown::initTriggerButton()
{
    // A missing picture leaves the button without background (the engine logs which picture).
    engine::Scale9Sprite* background = engine::Scale9Sprite::create(kTriggerImage);
    _triggerButton = engine::ControlButton::create(background);
    if (_triggerButton == nullptr) {
        engine::Log::error(kTag, "the trigger button cannot be made");
        return;
    }
    if (background != nullptr) {
        _triggerButton->setPreferredSize(background->getContentSize());
    }
    _triggerButton->setZoomOnTouchDown(true);
    _triggerButton->addTargetWithActionForControlEvents(
        this, [this](engine::Ref* sender, engine::Control::EventType event) { onPressTriggerButton(sender, event); },
        engine::Control::EventType::TOUCH_UP_INSIDE);
    addChild(_triggerButton);
}

void DropDown::initDropMenu()
{
    _dropMenu = DropMenu::create();
    if (_dropMenu == nullptr) {
        engine::Log::error(kTag, "the menu cannot be made; the drop-down ignores its button");
        return;
    }
    _dropMenu->setObserver(this);
    const float buttonHeight = _triggerButton != nullptr ? _triggerButton->getPreferredSize().height : 0.0f;
    // A button 40 high puts the menu at y -20; without a button it sits at 0.
    _dropMenu->setPosition(engine::Vec2(0.0f, -buttonHeight / 2.0f));
    addChild(_dropMenu);
}

bool DropDown::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    if (_open) {
        closeDropMenu();
    }
    // Declines the touch in either case, since closing the menu needs nothing from its later moves
    // or its end.
    return false;
}

void DropDown::onPressTriggerButton(engine::Ref* /*sender*/, engine::Control::EventType /*event*/)
{
    if (_dropMenu == nullptr) {
        return;
    }
    QOXPageLayer::playSEClick();
    switchDropping();
}

void DropDown::switchDropping()
{
    if (_open) {
        closeDropMenu();
    } else {
        openDropMenu();
    }
}

void DropDown::openDropMenu()
{
    setDropping(true);
}

void DropDown::closeDropMenu()
{
    setDropping(false);
}

void DropDown::setDropping(bool open)
{
    // Without a menu _open stays false, so the title never shows the open mark.
    if (_dropMenu == nullptr) {
        return;
    }
    // Set before the title is rebuilt, because updateTriggerButtonText picks the mark from it.
    _open = open;
    updateTriggerButtonText();
    if (open) {
        _dropMenu->open();
    } else {
        _dropMenu->close();
    }
}

void DropDown::updateTriggerButtonText()
{
    if (_triggerButton == nullptr) {
        return;
    }
    const std::string title = (_open ? kOpenMark : kClosedMark) + _text;
    for (engine::Control::State state : kTitleStates) {
        _triggerButton->setTitleForState(title, state);
    }
}

void DropDown::setupTriggerButton(const DropCellData& row)
{
    // Kept apart from the mark, so the title can be rebuilt at each opening and closing without
    // the row.
    _text = row.getText();
    updateTriggerButtonText();
    if (_triggerButton == nullptr) {
        return;
    }
    // A row's font setters clear each other's path, so an empty TrueType path means the bitmap
    // font. Only the TrueType branch passes a size on.
    const bool ttf = !row.getTTFFilePath().empty();
    const float fontSize = DropTableCell::scaledFontSize(row);
    for (engine::Control::State state : kTitleStates) {
        if (ttf) {
            _triggerButton->setTitleTTFForState(row.getTTFFilePath(), state);
            _triggerButton->setTitleTTFSizeForState(fontSize, state);
        } else {
            _triggerButton->setTitleBMFontForState(row.getBMFilePath(), state);
        }
    }
}

void DropDown::setCellsData(const std::vector<DropCellData>& rows, int64_t selectedId)
{
    if (_dropMenu == nullptr) {
        return;
    }
    _dropMenu->setCellsData(rows, selectedId);
    // The first row with the selected id names the button. If none has it, the rows are still
    // replaced but the button keeps its earlier text and font.
    for (const DropCellData& row : rows) {
        if (row.getDataID() == selectedId) {
            setupTriggerButton(row);
            return;
        }
    }
}

void DropDown::setDropMenuSize(const engine::Size& size)
{
    if (_dropMenu != nullptr) {
        _dropMenu->setMaxContentSize(size);
    }
}

void DropDown::setDropMenuCellHeight(float height)
{
    if (_dropMenu != nullptr) {
        _dropMenu->setCellHeight(height);
    }
}

void DropDown::update()
{
    if (_dropMenu == nullptr) {
        return;
    }
    _dropMenu->update();
    _dropMenu->scrollToCellInSelection(0.0f);
}

DropTableCell* DropDown::dropDownItemToCreation()
{
    // The observer's answer is passed on as it is; the plain cell is used only when there is no
    // observer.
    return _observer != nullptr ? _observer->dropDownItemToCreation() : DropTableCell::create();
}

void DropDown::tappedDropMenuCell(const DropCellData& row)
{
    // The order matters: the new text is stored first, closing then rebuilds the title with the
    // closed mark, and the observer is told last, so any call it makes back finds the drop-down
    // already settled.
    setupTriggerButton(row);
    closeDropMenu();
    if (_observer != nullptr) {
        _observer->selectedDropMenuItem(row);
    }
}
