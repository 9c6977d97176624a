/*
 * Builds a panel with three category buttons, a title line and a table of animation names, and
 * passes what the user picks on to an observer. Three strings hold the selection: a button press
 * replaces them all, has the observer load the file, and then reloads the table; a touched row
 * replaces just the animation name and has it played. The table keeps no names of its own, but
 * asks the observer for the count and each name. Without an observer the list is empty, though the
 * buttons still change the title.
 */
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerAllMotionChanger.h"

#include "Collection/MotionPlayer/QOXMotionPlayerMotionChanger.h"
#include "Core/Widget/NodeUtils.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerAllMotionChangerObserver.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerMotionTableCell.h"
#include "Debug/Page/Test/QOXTestPageTools.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Color.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <cstdint>

namespace {

// What one button stands for: its tag and caption, and the three strings a press copies into the
// selection. The file goes to the observer; the name and animation form the title.
struct Category {
    int tag;
    const char* title;
    const char* file;
    const char* name;
    const char* animation;
};

// The order counts: init() starts from entry 1, and setupDisp() pairs each entry with the same
// index in kButtonYs. Another category needs a further Y there and a higher loop bound in
// setupDisp().
constexpr Category kCategories[] = {
    {QOXTestMotionPlayerAllMotionChanger::kBaseButtonTag, "基本", "base.json", "[ベース]", "walk"},
    {QOXTestMotionPlayerAllMotionChanger::kAttackButtonTag, "攻撃系", "attack.json", "[攻撃系]", "idling"},
    {QOXTestMotionPlayerAllMotionChanger::kDamageButtonTag, "ダメージ系", "damage.json", "[ダメージ系]", "damage"},
};

constexpr float kPanelWidth = 640.0f;
constexpr float kPanelHeight = 400.0f;
// The panel's own parts start above the strip's bottom band.
constexpr float kBottom = 80.0f;
constexpr int kBackgroundOpacity = 180;
constexpr float kTitleFontSize = 32.0f;
constexpr float kListX = 170.0f;
constexpr float kListWidth = 470.0f;
constexpr float kRowHeight = 60.0f;
constexpr float kButtonX = 85.0f;
constexpr float kButtonWidth = 150.0f;
constexpr float kButtonHeight = 40.0f;
constexpr float kButtonFontSize = 24.0f;
// Steps of 50 with buttons 40 high leave a gap of 10 between neighbours.
constexpr float kButtonYs[] = {430.0f, 380.0f, 330.0f};
constexpr int kEvenRowOpacity = 60;
constexpr int kOddRowExtraOpacity = 40;

} // namespace

QOXTestMotionPlayerAllMotionChanger::~QOXTestMotionPlayerAllMotionChanger()
{
    _observer = nullptr;
}

QOXTestMotionPlayerAllMotionChanger* QOXTestMotionPlayerAllMotionChanger::createFromCcbi()
{
    QOXTestMotionPlayerAllMotionChanger* changer = create();
    if (changer != nullptr) {
        // onEnter() lays the panel out from the content size, so it is set here, before the panel
        // can enter a scene.
        changer->setContentSize(engine::Size(kPanelWidth, kPanelHeight));
    }
    return changer;
}

bool QOXTestMotionPlayerAllMotionChanger::init()
{
    if (!CCBCustomLayer::init()) {
        return false;
    }
    // Despite its name, this string holds the data file, not an animation; it is what the observer
    // gets as the file.
    _selectedMotionName = kCategories[1].file;
    _selectedCategoryName = kCategories[1].name;
    _selectedAnimationName = kCategories[1].animation;
    // Made once and kept across entries; its size follows in setupDisp(), when the content size is
    // known.
    engine::LayerColor* background = engine::LayerColor::create(engine::Color4B(255, 255, 255, kBackgroundOpacity));
    if (background == nullptr) {
        return false;
    }
    background->setTag(kBackgroundTag);
    background->setPosition(engine::Vec2(0.0f, kBottom));
    addChild(background);
    return true;
}

void QOXTestMotionPlayerAllMotionChanger::onEnter()
{
    CCBCustomLayer::onEnter();
    setupDisp(getContentSize());
    auto* listener = engine::EventListenerTouchOneByOne::create();
    if (listener == nullptr || getEventDispatcher() == nullptr) {
        return;
    }
    listener->setSwallowTouches(true);
    // Returning true claims the touch, and swallowing then keeps it from listeners behind the
    // panel; a touch elsewhere returns false and passes on.
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        return NodeUtils::containsTouch(this, touch);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void QOXTestMotionPlayerAllMotionChanger::onExit()
{
    if (_highLight) {
        _highLight->stopAllActions();
    }
    if (getEventDispatcher() != nullptr) {
        // Each entry adds a new listener, so the old one has to go here or they would pile up.
        getEventDispatcher()->removeEventListenersForTarget(this);
    }
    CCBCustomLayer::onExit();
}

void QOXTestMotionPlayerAllMotionChanger::setupDisp(const engine::Size& size)
{
    if (engine::Node* background = getChildByTag(kBackgroundTag)) {
        background->setContentSize(size);
    }
    // Entering again lays the panel out afresh.
    for (int tag : {static_cast<int>(kTitleTag), static_cast<int>(kTableTag), static_cast<int>(kBaseButtonTag),
                    static_cast<int>(kAttackButtonTag), static_cast<int>(kDamageButtonTag)}) {
        // The background is left out, as init() makes it just once. Without this removal a second
        // entry would leave two children under one tag, and the lookups by tag could reach the
        // outdated one.
        removeChildByTag(tag);
    }
    if (engine::Label* title =
            engine::Label::createWithTTF("", kFont, QOXTestPageTools::scaledFontSize(kTitleFontSize))) {
        title->setColor(engine::Color3B::BLACK);
        title->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        // With the anchor at the top left the title hangs down from this point: y 480 for a height
        // of 400.
        title->setPosition(engine::Vec2(kListX, size.height + kBottom));
        title->setTag(kTitleTag);
        addChild(title);
        // Has to follow the tag and addChild(), since the label is looked up among the children by
        // its tag.
        updateTitleLabel();
    }
    for (int i = 0; i < 3; ++i) {
        if (engine::ControlButton* button = createButton(kCategories[i].title, kCategories[i].tag)) {
            button->setPreferredSize(engine::Size(kButtonWidth, kButtonHeight));
            button->setPosition(engine::Vec2(kButtonX, kButtonYs[i]));
            addChild(button);
        }
    }
    // For a height of 400 the view is 360 high, six rows of 60, and spans y 80 to 440. That leaves
    // 40 below the title's top edge at 480.
    engine::TableView* table = engine::TableView::create(this, engine::Size(kListWidth, size.height - 40.0f));
    if (table == nullptr) {
        return;
    }
    table->setDirection(engine::ScrollView::Direction::VERTICAL);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    table->setTag(kTableTag);
    table->setPosition(engine::Vec2(kListX, kBottom));
    table->setDelegate(this);
    addChild(table);
    // The rows come from the observer, so it should be set before the panel enters; one set later
    // shows its names only at the next reload.
    table->reloadData();
}

engine::ControlButton* QOXTestMotionPlayerAllMotionChanger::createButton(const std::string& title, int tag)
{
    engine::ControlButton* button = ResourcesManager::createButton(title.c_str(), tag, kButtonFontSize);
    if (button == nullptr) {
        return nullptr;
    }
    // The lambda calls the virtual actionOfButton(), so a subclass that overrides it receives
    // these presses too.
    button->addTargetWithActionForControlEvents(
        this, [this](engine::Ref* sender, engine::Control::EventType event) { actionOfButton(sender, event); },
        engine::Control::EventType::TOUCH_UP_INSIDE);
    return button;
}

void QOXTestMotionPlayerAllMotionChanger::actionOfButton(engine::Ref* sender, engine::Control::EventType)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node == nullptr) {
        return;
    }
    const Category* chosen = nullptr;
    for (const Category& category : kCategories) {
        if (category.tag == node->getTag()) {
            chosen = &category;
        }
    }
    // A sender whose tag is in no category changes nothing, neither the selection nor the list.
    if (chosen == nullptr) {
        return;
    }
    // Tag 106, for example, selects "damage.json" and "damage", and the title becomes "[ダメージ系]
    // damage". The strings are set before the observer is called, so its getters already give the
    // new choice during the call.
    _selectedMotionName = chosen->file;
    _selectedCategoryName = chosen->name;
    _selectedAnimationName = chosen->animation;
    // Has to come before the reload, which asks the observer for the names of the file on show;
    // the other way round the list would be filled before the new file is requested.
    if (_observer != nullptr) {
        _observer->changeSkeleton(this, _selectedMotionName);
    }
    if (auto* table = dynamic_cast<engine::TableView*>(getChildByTag(kTableTag))) {
        table->reloadData();
    }
    updateTitleLabel();
}

ssize_t QOXTestMotionPlayerAllMotionChanger::numberOfCellsInTableView(engine::TableView*)
{
    // A negative count from the observer is treated as an empty list.
    return _observer != nullptr ? std::max(0, _observer->getMotionCount(this)) : 0;
}

engine::Size QOXTestMotionPlayerAllMotionChanger::tableCellSizeForIndex(engine::TableView*, ssize_t)
{
    return engine::Size(kListWidth, kRowHeight);
}

engine::TableViewCell* QOXTestMotionPlayerAllMotionChanger::tableCellAtIndex(engine::TableView* table, ssize_t index)
{
    auto* cell = table != nullptr ? dynamic_cast<QOXTestMotionPlayerMotionTableCell*>(table->dequeueCell()) : nullptr;
    // No cell to reuse, so one is made. The band is added only here; a reused cell already has its
    // own.
    if (cell == nullptr) {
        const engine::Size size = tableCellSizeForIndex(table, index);
        cell = QOXTestMotionPlayerMotionTableCell::create(size);
        if (cell == nullptr) {
            return nullptr;
        }
        // Behind the label, which the cell added first.
        if (engine::LayerColor* band = engine::LayerColor::create(engine::Color4B::BLACK, size.width, size.height)) {
            band->setTag(QOXTestMotionPlayerMotionTableCell::kBandTag);
            band->setPosition(engine::Vec2(0.0f, 0.0f));
            cell->addChild(band, -1);
        }
    }
    if (engine::Node* band = cell->getChildByTag(QOXTestMotionPlayerMotionTableCell::kBandTag)) {
        // Set for reused cells as well, since a cell may have served a row of the other parity:
        // even rows get 60, odd rows 60 + 40 = 100.
        band->setOpacity(static_cast<uint8_t>(kEvenRowOpacity + kOddRowExtraOpacity * (index % 2)));
    }
    cell->setup(_observer != nullptr ? _observer->getMotionName(this, static_cast<int>(index)) : "");
    cell->setTag(static_cast<int>(index));
    return cell;
}

void QOXTestMotionPlayerAllMotionChanger::tableCellTouched(engine::TableView*, engine::TableViewCell* cell)
{
    auto* row = dynamic_cast<QOXTestMotionPlayerMotionTableCell*>(cell);
    engine::Label* label = row != nullptr ? row->getLabel() : nullptr;
    if (label == nullptr) {
        return;
    }
    // The name is read back from the row's label, so the label must show exactly the name the
    // observer expects in changeAnimation().
    _selectedAnimationName = label->getString();
    if (_observer != nullptr) {
        _observer->changeAnimation(this, _selectedMotionName, _selectedAnimationName);
    }
    updateTitleLabel();
}

void QOXTestMotionPlayerAllMotionChanger::scrollViewDidScroll(engine::ScrollView*)
{
}

void QOXTestMotionPlayerAllMotionChanger::scrollViewDidZoom(engine::ScrollView*)
{
}

void QOXTestMotionPlayerAllMotionChanger::updateTitleLabel()
{
    // Before the first layout there is no title label, and the call does nothing.
    if (auto* title = dynamic_cast<engine::Label*>(getChildByTag(kTitleTag))) {
        title->setString(_selectedCategoryName + " " + _selectedAnimationName);
    }
}

void QOXTestMotionPlayerAllMotionChanger::updateHighLight(engine::ControlButton* button)
{
    // Shares the collection changer's routine, so the highlight is placed in the same way in both.
    QOXMotionPlayerMotionChanger::moveHighLightOnto(_highLight.get(), button);
}

void QOXTestMotionPlayerAllMotionChanger::startHighLightAnimation(engine::Sprite* sprite)
{
    QOXMotionPlayerMotionChanger::startHighLightAnimation(sprite);
}
