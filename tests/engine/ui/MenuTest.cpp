/*
 * Drives menus with simulated touches and checks which item fires, which picture shows and which
 * touches pass through to a layer below. The menu fixture records the callbacks as letters in a
 * list and counts the touches that got past the menu, so a test can tell a swallowed touch from an
 * unclaimed one. Two parameterized suites run beside it without touches: one sets the state of a
 * sprite item and looks at its pictures, the other lays out bare items and compares their
 * positions with worked numbers. The fixture's base must be set up first, as the scene and the
 * touch driver are used from there.
 */
#include "UiFixture.h"

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemFont.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemLabel.h"
#include "engine/ui/MenuItemSprite.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using engine::Menu;
using engine::MenuItem;
using engine::MenuItemImage;
using engine::Ref;
using engine::Vec2;

namespace {

// Two 100 x 40 image items 20 apart in a menu at the middle of the 960 x 640 screen: A's middle is
// at (420, 320), B's at (540, 320); the gap between them is at (480, 320).
class MenuTest : public ui::UiTest {
protected:
    void SetUp() override
    {
        ui::UiTest::SetUp();
        // The lambda compares the sender with the member when the item fires, not when it is
        // created, so the member is already assigned by then. A wrong sender is recorded as "?"
        // and fails the comparison with "A".
        a = MenuItemImage::create("button.png", "button_on.png", "button_off.png",
                                  [this](Ref* sender) { fired.push_back(sender == a ? "A" : "?"); });
        b = MenuItemImage::create("button.png", "button_on.png", "button_off.png",
                                  [this](Ref* sender) { fired.push_back(sender == b ? "B" : "?"); });
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        // The trailing nullptr ends the variable argument list; without it the call would read
        // past the last item.
        menu = Menu::create(a, b, nullptr);
        // The row is 100 + 20 + 100 = 220 wide and centred on the menu, so it runs from 370 to 590
        // on the screen: A covers 370-470 and B 490-590. In the menu's own coordinates their
        // middles are at -60 and 60.
        menu->alignItemsHorizontallyWithPadding(20.0f);
        scene->addChild(menu);
        // The counter goes up when a touch gets past the menu, so 0 after a tap means that the
        // menu swallowed it.
        addTouchCounter(&below);
    }

    static constexpr Vec2 kA{420.0f, 320.0f};
    static constexpr Vec2 kB{540.0f, 320.0f};
    static constexpr Vec2 kGap{480.0f, 320.0f};

    // Plain pointers that hold no reference: the items live with their menu and the menu with its
    // parent, so none of them may be used once a test has let the menu go.
    MenuItemImage* a = nullptr;
    MenuItemImage* b = nullptr;
    Menu* menu = nullptr;
    std::vector<std::string> fired;
    int below = 0;
};

TEST_F(MenuTest, TapFiresTheItemUnderTheFingerAndSwallowsTheTouch)
{
    touches.tap(kB);
    EXPECT_EQ(fired, (std::vector<std::string>{"B"}));
    EXPECT_EQ(below, 0);
    // The selection lasts only as long as the touch; the release clears it even though the item
    // has fired.
    EXPECT_FALSE(b->isSelected());

    touches.tap(kGap);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_EQ(below, 1) << "a touch on no item is not claimed";
}

// Without padding A spans 380-480 and B 480-580: the edge they share is B's left edge, so a tap on it
// fires B alone, although A comes first in the menu.
TEST_F(MenuTest, ATapOnTheEdgeTwoItemsShareFiresTheRightOne)
{
    menu->alignItemsHorizontallyWithPadding(0.0f);
    // The row is now 200 wide, from 380 to 580. A tap at 380 hits A but one at 580 hits nothing:
    // an item owns its left edge and not its right one, which is also why 480 belongs to B.
    const std::vector<std::pair<float, const char*>> taps = {
        {480.0f, "B"}, {479.9f, "A"}, {480.1f, "B"}, {380.0f, "A"}, {580.0f, nullptr}};
    for (const auto& [x, item] : taps) {
        SCOPED_TRACE(x);
        // The list grows over the whole test, so it is emptied to let each tap be judged by
        // itself.
        fired.clear();
        touches.tap(Vec2(x, 320.0f));
        EXPECT_EQ(fired, item ? std::vector<std::string>{item} : std::vector<std::string>{});
    }
}

TEST_F(MenuTest, SlidingMovesTheSelectionAndTheReleaseFiresWhereTheFingerIs)
{
    touches.began(kA);
    EXPECT_TRUE(a->isSelected());
    EXPECT_EQ(a->getDisplayedImage(), a->getSelectedImage());
    // One touch carries on from A to B: leaving A must restore its normal picture, and B must be
    // selected without a new touch beginning on it.
    touches.moved(kB);
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(a->getDisplayedImage(), a->getNormalImage());
    EXPECT_TRUE(b->isSelected());
    touches.ended(kB);
    EXPECT_EQ(fired, (std::vector<std::string>{"B"}));

    touches.began(kA);
    // The finger leaves A upwards, 180 points above the row, so there is no other item to take
    // over the selection.
    touches.moved(Vec2(420.0f, 500.0f));
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    touches.ended(Vec2(420.0f, 500.0f));
    EXPECT_EQ(fired.size(), 1u) << "lifting off every item fires nothing";
}

TEST_F(MenuTest, DisabledItemsDisabledMenusAndHiddenAncestorsClaimNothing)
{
    // Each step below blocks the menu in another way and expects the counter to rise by one: an
    // item that cannot fire must not swallow the touch either.
    b->setEnabled(false);
    EXPECT_EQ(b->getDisplayedImage(), b->getDisabledImage());
    touches.tap(kB);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(below, 1);

    menu->setEnabled(false);
    touches.tap(kA);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(below, 2);
    menu->setEnabled(true);

    auto* holder = engine::Node::create();
    scene->addChild(holder);
    // Removing the menu gives up its parent's reference, which may be the last one. The extra
    // reference keeps it alive until the holder has taken it, and can be released after that.
    menu->retain();
    // Passing false moves the menu without cleaning it up, as it is to go on working under its new
    // parent.
    menu->removeFromParentAndCleanup(false);
    holder->addChild(menu);
    menu->release();
    // The menu itself stays visible and enabled here; the hidden parent alone has to stop it from
    // claiming the touch.
    holder->setVisible(false);
    touches.tap(kA);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(below, 3);

    // Showing the holder again is enough for the same tap to fire, so the menu kept its items and
    // its callbacks through the move.
    holder->setVisible(true);
    touches.tap(kA);
    EXPECT_EQ(fired, (std::vector<std::string>{"A"}));
}

TEST_F(MenuTest, AMenuInAPopupSquashedToNothingIsHitNowhere)
{
    // The pop-up closes by scaling to zero height about the middle of the screen.
    auto* popup = engine::Node::create();
    // A full-screen node anchored at its middle and placed at (480, 320) has its lower left corner
    // at (0, 0), so the menu keeps its place on the screen when it moves in.
    popup->setContentSize(engine::Size(960, 640));
    popup->setAnchorPoint(Vec2(0.5f, 0.5f));
    popup->setPosition(Vec2(480, 320));
    scene->addChild(popup);
    menu->retain();
    menu->removeFromParentAndCleanup(false);
    popup->addChild(menu);
    menu->release();
    // With no height the whole pop-up falls onto the line y = 320 and its transform has no
    // inverse, so a touch cannot be turned into a point inside an item. A and B's middles lie on
    // that very line and must miss as well.
    popup->setScaleY(0.0f);
    // Where the items were, where they would be unscaled, and near the screen's corner.
    for (const Vec2& point : {kA, kB, Vec2(50, 20), Vec2(420, 0)}) {
        touches.tap(point);
    }
    EXPECT_TRUE(fired.empty());
    // One for each of the four points: none of the taps was claimed.
    EXPECT_EQ(below, 4);
}

TEST_F(MenuTest, WithoutSwallowingTheLayersBelowHearTheTouchToo)
{
    menu->setSwallowsTouches(false);
    touches.tap(kA);
    EXPECT_EQ(fired, (std::vector<std::string>{"A"}));
    EXPECT_EQ(below, 1);
}

TEST_F(MenuTest, AnItemMayRemoveItsOwnMenu)
{
    // The callback takes the menu out of the scene while the menu is still handling the touch that
    // fired it, so that handling must survive losing the parent. Nothing after the first tap uses
    // the menu or its items through the fixture's pointers.
    a->setCallback([this](Ref*) {
        fired.push_back("A");
        menu->removeFromParent();
    });
    touches.tap(kA);
    touches.tap(kA);
    EXPECT_EQ(fired, (std::vector<std::string>{"A"}));
    EXPECT_EQ(below, 1) << "the menu is gone, so the second tap reaches the layer below";
}

class Receiver : public Ref {
public:
    void onItem(Ref* sender) { senders.push_back(sender); }
    std::vector<Ref*> senders;
};

TEST_F(MenuTest, MemberFunctionCallbacksHearTheItem)
{
    Receiver receiver;
    a->setCallback(&receiver, ENGINE_MENU_SELECTOR(Receiver::onItem));
    touches.tap(kA);
    ASSERT_EQ(receiver.senders.size(), 1u);
    EXPECT_EQ(receiver.senders[0], a);

    // Clearing the callback also ends the item's use of the receiver, a local object that is gone
    // when the test returns.
    a->setCallback(nullptr, nullptr);
    touches.tap(kA);
    EXPECT_EQ(receiver.senders.size(), 1u);
    EXPECT_FALSE(a->hasCallback());
}

TEST_F(MenuTest, ImageItemsNeedTheirNormalPictureOnly)
{
    // A normal picture that cannot be loaded makes the whole creation fail, while the missing
    // selected picture below merely leaves that image null.
    EXPECT_EQ(MenuItemImage::create("missing.png", "button_on.png"), nullptr);

    MenuItemImage* item = MenuItemImage::create("button.png", "missing.png");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getSelectedImage(), nullptr);
    EXPECT_EQ(item->getContentSize(), engine::Size(100.0f, 40.0f));
    // Selecting an item without a selected picture falls back to the normal one instead of showing
    // nothing.
    item->selected();
    EXPECT_EQ(item->getDisplayedImage(), item->getNormalImage());

    // An item may start without pictures and get them later; its size then goes from zero to that
    // of the normal frame, 60 x 30.
    MenuItemImage* empty = MenuItemImage::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getContentSize(), engine::Size::ZERO);
    engine::SpriteFrame* frame = engine::SpriteFrame::create("frame.png", engine::Rect(0.0f, 0.0f, 60.0f, 30.0f));
    empty->setNormalSpriteFrame(frame);
    empty->setSelectedSpriteFrame(frame);
    empty->setDisabledSpriteFrame(frame);
    EXPECT_EQ(empty->getContentSize(), engine::Size(60.0f, 30.0f));
    ASSERT_NE(empty->getDisabledImage(), nullptr);
    empty->setEnabled(false);
    EXPECT_EQ(empty->getDisplayedImage(), empty->getDisabledImage());
    EXPECT_TRUE(empty->getNormalImage()->isKindOf<engine::Sprite>());
}

struct LookCase {
    const char* label;
    bool withSelectedImage;
    bool withDisabledImage;
    bool selected;
    bool enabled;
    // What the item has to display, after falling back to the normal picture where the state has
    // none of its own.
    const char* shown; // "normal", "selected" or "disabled"
};

class MenuItemLookTest : public ui::UiTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(MenuItemLookTest, ExactlyTheImageOfTheStateIsVisible)
{
    const LookCase& c = GetParam();
    engine::Sprite* normal = engine::Sprite::create("button.png");
    engine::Sprite* selected = c.withSelectedImage ? engine::Sprite::create("button_on.png") : nullptr;
    engine::Sprite* disabled = c.withDisabledImage ? engine::Sprite::create("button_off.png") : nullptr;
    auto* item = engine::MenuItemSprite::create(normal, selected, disabled);
    ASSERT_NE(item, nullptr);
    if (c.selected) {
        // Selected before it is disabled, so the "disabledWins" case holds both states at once and
        // shows which one counts.
        item->selected();
    }
    item->setEnabled(c.enabled);
    // Made a string so that == compares the text; two const char pointers would compare addresses.
    const std::string shown = c.shown;
    engine::Node* expected = shown == "selected" ? selected : shown == "disabled" ? disabled : normal;
    EXPECT_EQ(item->getDisplayedImage(), expected);
    // The casts give the list one element type. Pictures the case leaves out are null and are
    // skipped.
    for (engine::Node* image : {static_cast<engine::Node*>(normal), static_cast<engine::Node*>(selected),
                                static_cast<engine::Node*>(disabled)}) {
        if (image != nullptr) {
            EXPECT_EQ(image->isVisible(), image == expected);
        }
    }
}

// The label becomes part of the test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(States, MenuItemLookTest,
                         ::testing::Values(LookCase{"normal", true, true, false, true, "normal"},
                                           LookCase{"selected", true, true, true, true, "selected"},
                                           LookCase{"selectedWithoutImage", false, true, true, true, "normal"},
                                           LookCase{"disabled", true, true, false, false, "disabled"},
                                           LookCase{"disabledWithoutImage", true, false, false, false, "normal"},
                                           LookCase{"disabledWins", true, true, true, false, "disabled"}),
                         [](const auto& info) { return std::string(info.param.label); });

struct AlignCase {
    const char* label;
    std::vector<engine::Size> sizes;
    // 'v' vertical, 'h' horizontal, 'c' columns, 'r' rows.
    char kind;
    // Items per line: for columns the length of each row from the top, for rows the length of each
    // column from the left. Empty for the plain vertical and horizontal layouts.
    std::vector<int> counts;
    float padding;
    std::vector<Vec2> expected;
};

class MenuAlignTest : public ui::UiTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(MenuAlignTest, PlacesTheItemsAroundTheMenuOrigin)
{
    const AlignCase& c = GetParam();
    Menu* menu = Menu::create();
    std::vector<MenuItem*> items;
    for (const engine::Size& size : c.sizes) {
        MenuItem* item = MenuItem::create();
        item->setContentSize(size);
        menu->addChild(item);
        items.push_back(item);
    }
    switch (c.kind) {
    case 'v':
        menu->alignItemsVerticallyWithPadding(c.padding);
        break;
    case 'h':
        menu->alignItemsHorizontallyWithPadding(c.padding);
        break;
    case 'c':
        menu->alignItemsInColumns(c.counts, c.padding);
        break;
    default:
        menu->alignItemsInRows(c.counts, c.padding);
        break;
    }
    // Stops here on a mismatch, as the loop below indexes both lists with the same counter.
    ASSERT_EQ(items.size(), c.expected.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_FLOAT_EQ(items[i]->getPositionX(), c.expected[i].x) << "item " << i;
        EXPECT_FLOAT_EQ(items[i]->getPositionY(), c.expected[i].y) << "item " << i;
    }
}

// Vertical: 20 + 30 + 10 and two gaps of 10 make 80, so the top is at 40 and the middles at 30, -5
// and -35. Horizontal: 60 and two gaps of 5 make 70, starting at -35. Columns {2, 1}: the first
// row is 90 wide, with middles at -25 and 25, and the single item below is centred. Rows {1, 2}
// does the same by columns: one item alone at the left, two stacked at the right.
INSTANTIATE_TEST_SUITE_P(
    Layouts, MenuAlignTest,
    ::testing::Values(
        AlignCase{"vertical", {{40, 20}, {40, 30}, {40, 10}}, 'v', {}, 10.0f, {{0, 30}, {0, -5}, {0, -35}}},
        AlignCase{"horizontal", {{10, 10}, {20, 10}, {30, 10}}, 'h', {}, 5.0f, {{-30, 0}, {-10, 0}, {20, 0}}},
        AlignCase{"columns", {{40, 20}, {40, 20}, {40, 20}}, 'c', {2, 1}, 10.0f, {{-25, 15}, {25, 15}, {0, -15}}},
        AlignCase{"rows", {{40, 20}, {40, 20}, {40, 20}}, 'r', {1, 2}, 10.0f, {{-25, 0}, {25, 15}, {25, -15}}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(MenuTest, BadLineCountsMoveNothing)
{
    const Vec2 before = b->getPosition();
    menu->alignItemsInColumns({0, 2});
    EXPECT_TRUE(logged("at least one item"));
    EXPECT_EQ(b->getPosition(), before);

    // One line for one item places A in the middle of the menu, moved from (-60, 0). B is beyond
    // the counts and stays at (60, 0).
    menu->alignItemsInColumns({1});
    EXPECT_TRUE(logged("more items than the line counts"));
    EXPECT_EQ(a->getPosition(), Vec2(0.0f, 0.0f));
    EXPECT_EQ(b->getPosition(), before);
}

TEST_F(MenuTest, FontItemsTakeTheDefaultFontOfTheirTime)
{
    engine::MenuItemFont::setFontName("fonts/mplus-1c-bold.ttf");
    engine::MenuItemFont::setFontSize(40);
    engine::MenuItemFont* ttf = engine::MenuItemFont::create("REPLAY");
    // The defaults are shared by the whole class, so they are put back before the second item is
    // made. The first one keeps its font, having read the defaults when it was created.
    engine::MenuItemFont::resetDefaults();
    engine::MenuItemFont* system = engine::MenuItemFont::create("EXIT");
    ASSERT_NE(ttf, nullptr);
    ASSERT_NE(system, nullptr);

    auto* ttfLabel = dynamic_cast<engine::Label*>(ttf->getLabel());
    auto* systemLabel = dynamic_cast<engine::Label*>(system->getLabel());
    ASSERT_NE(ttfLabel, nullptr);
    ASSERT_NE(systemLabel, nullptr);
    EXPECT_TRUE(ttfLabel->isTTF());
    EXPECT_EQ(ttfLabel->getSystemFontName(), "fonts/mplus-1c-bold.ttf");
    EXPECT_FLOAT_EQ(ttfLabel->getSystemFontSize(), 40.0f);
    EXPECT_FALSE(systemLabel->isTTF());
    EXPECT_EQ(systemLabel->getSystemFontName(), "Helvetica");
    EXPECT_FLOAT_EQ(systemLabel->getSystemFontSize(), 32.0f);
    EXPECT_EQ(ttf->getContentSize(), ttfLabel->getContentSize());
    EXPECT_GT(ttf->getContentSize().width, 0.0f);

    // A new text must resize the item along with its label, or touches would be tested against the
    // old size.
    system->setString("QUIT NOW");
    EXPECT_EQ(system->getString(), "QUIT NOW");
    EXPECT_EQ(system->getContentSize(), systemLabel->getContentSize());

    // A size of 0 is refused with a log line and leaves the default at 32.
    engine::MenuItemFont::setFontSize(0);
    EXPECT_TRUE(logged("above 0"));
    EXPECT_EQ(engine::MenuItemFont::getFontSize(), 32);
}

TEST_F(MenuTest, LabelItemsSwellWhilePressedAndGreyOutWhenDisabled)
{
    engine::Label* text = engine::Label::createWithSystemFont("Go", "Helvetica", 20.0f);
    text->setColor(engine::Color3B(10, 200, 30));
    auto* item = engine::MenuItemLabel::create(text, [this](Ref*) { fired.push_back("label"); });
    // The item is placed by hand and not aligned: 200 below the menu's origin at (480, 320) is
    // (480, 120) on the screen, the point touched below.
    item->setPosition(0.0f, -200.0f);
    menu->addChild(item);
    const Vec2 middle(480.0f, 120.0f);

    touches.began(middle);
    // The growth takes time, so frames have to run before the scale reaches 1.2. The release puts
    // it back to 1 with no further frame.
    driver.stepSeconds(0.2);
    EXPECT_FLOAT_EQ(item->getScale(), 1.2f);
    touches.ended(middle);
    EXPECT_EQ(fired, (std::vector<std::string>{"label"}));
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);

    item->setEnabled(false);
    EXPECT_EQ(text->getColor(), item->getDisabledColor());
    touches.tap(middle);
    EXPECT_EQ(fired.size(), 1u);
    // Enabling brings back the label's own colour, so the item must have remembered it while the
    // disabled colour was shown.
    item->setEnabled(true);
    EXPECT_EQ(text->getColor(), engine::Color3B(10, 200, 30));
}

} // namespace
