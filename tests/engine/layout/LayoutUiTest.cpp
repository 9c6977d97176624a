/*
 * Builds menus, control buttons and scroll views from layout data through LayoutReader and checks
 * the nodes, their events and the errors for bad input. LayoutUiTest reads buttons.ccbi before
 * each of its tests, with three parties that can answer a selector: the root screen, the owner and
 * a fallback resolver. Each records the calls it receives, so a test can tell which of them was
 * bound. Widgets are fetched by child index, which ties the tests to the order of children in that
 * layout. MalformedUiTest reads small faulty layouts from memory instead, and expects a null
 * result with a single log line.
 */
#include "engine/layout/LayoutReader.h"

#include "LayoutFixture.h"
#include "TestScreen.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Control;
using engine::ControlButton;
using engine::LayoutReader;
using engine::MenuItem;
using engine::MenuItemImage;
using engine::Node;
using engine::RefPtr;
using engine::ScrollView;
using engine::Size;
using engine::Vec2;
using layouttest::TestOwner;
using layouttest::TestScreen;
using layouttest::TestScreenLoader;

// The reader's own resolver: answers the names nobody in the file knows.
class FallbackResolver : public engine::SelectorResolver {
public:
    // An empty handler is the answer for a name not known here. The returned lambda keeps this, so
    // the resolver has to outlive every item that may still be activated.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override
    {
        if (name != "onSomethingElse") {
            return {};
        }
        return [this, target](engine::Ref* sender) { pressed.emplace_back(target, sender); };
    }

    // Declines every control selector, so the button events checked below can't have been bound
    // through this resolver.
    engine::ControlHandler onResolveControlSelector(engine::Ref*, const std::string&) override { return {}; }

    // Pairs of the target given when the name was resolved and the sender given when the item was
    // activated.
    std::vector<std::pair<engine::Ref*, engine::Ref*>> pressed;
};

class LayoutUiTest : public layouttest::LayoutTest {
protected:
    // The loader has to be registered before the read, as the root becomes a TestScreen only
    // through it. The reader is gone when SetUp returns, so whatever the tests trigger later runs
    // on handlers stored in the nodes.
    void SetUp() override
    {
        LayoutTest::SetUp();
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("TestScreen", TestScreenLoader::create());
        _owner = RefPtr<TestOwner>(new TestOwner());
        // Gives up the reference that came with new, leaving _owner to hold the object.
        _owner->release();
        LayoutReader reader(nullptr, nullptr, &_fallback);
        _root = reader.readNodeGraphFromFile("buttons.ccbi", _owner.get());
        // Null when the read fails or the root is of another class; the tests assert on it before
        // they touch the tree.
        _screen = dynamic_cast<TestScreen*>(_root.get());
    }

    // Index 0 is the menu, 1 and 2 are control buttons, 3 and 4 are scroll views. _root is
    // dereferenced unchecked, so assert _screen first.
    Node* child(std::size_t index) const { return _root->getChildren()[index]; }

    // Members are destroyed in reverse order: _root lets go of the tree before _fallback, whose
    // address a handler in the tree holds, and before _owner.
    RefPtr<TestOwner> _owner;
    FallbackResolver _fallback;
    RefPtr<Node> _root;
    // Points into the tree held by _root and owns nothing.
    TestScreen* _screen = nullptr;
};

// Tags 1, 2 and 3 stand for the three routes: a handler on the screen, one on the owner and one
// from the fallback resolver.
TEST_F(LayoutUiTest, MenuItemsCallTheSelectorsOfTheirTargets)
{
    ASSERT_NE(_screen, nullptr);
    auto* menu = dynamic_cast<engine::Menu*>(child(0));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(_screen->members["menu"], menu);
    EXPECT_EQ(menu->getPosition(), Vec2(0, 0));
    ASSERT_EQ(menu->getChildrenCount(), 3u);
    auto* first = dynamic_cast<MenuItemImage*>(menu->getChildByTag(1));
    auto* second = dynamic_cast<MenuItemImage*>(menu->getChildByTag(2));
    auto* third = dynamic_cast<MenuItem*>(menu->getChildByTag(3));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(third, nullptr);

    EXPECT_EQ(first->getContentSize(), Size(3, 5));
    EXPECT_EQ(first->getNormalImage()->getDumpExtra(), " image=\"tiny.png\"");
    EXPECT_EQ(first->getSelectedImage()->getDumpExtra(), " image=\"plain.png\"");
    EXPECT_EQ(first->getDisabledImage(), nullptr);
    EXPECT_FALSE(second->isEnabled());

    // The item passes itself as sender, so the screen's record must hold exactly this pointer.
    first->activate();
    EXPECT_EQ(_screen->pressed, std::vector<engine::Ref*>{first});
    // A disabled item ignores activation; enabled again, it calls the owner's handler.
    second->activate();
    EXPECT_TRUE(_owner->pressed.empty());
    second->setEnabled(true);
    second->activate();
    EXPECT_EQ(_owner->pressed, std::vector<engine::Ref*>{second});
    // Nobody in the file knows the third one's name: the reader's resolver does, with the root as
    // the target it was asked for.
    third->activate();
    // Stops the test here if nothing was recorded, since the next lines index element 0.
    ASSERT_EQ(_fallback.pressed.size(), 1u);
    EXPECT_EQ(_fallback.pressed[0].first, _screen);
    EXPECT_EQ(_fallback.pressed[0].second, third);
}

// No owner and no resolver is given, and the root is the item itself, so the name finds no answer.
// That costs the handler but not the node, unlike the malformed input further down, which yields
// null.
TEST_F(LayoutUiTest, AnUnknownSelectorLeavesTheItemWithoutHandlerAndOneWarning)
{
    writeFile("lonely.ccbi",
              R"({"root": {"class": "MenuItemImage", "normalImage": "tiny.png", "selector": "onNothing"}})");
    // Drops what earlier steps logged, so the count of one covers this read alone.
    clearLog();
    LayoutReader reader;
    RefPtr<Node> root(reader.readNodeGraphFromFile("lonely.ccbi"));
    auto* item = dynamic_cast<MenuItem*>(root.get());
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->hasCallback());
    EXPECT_EQ(logCount("LayoutReader"), 1u);
    EXPECT_TRUE(logged("onNothing"));
}

TEST_F(LayoutUiTest, ControlButtonsTakeTheirLookAndHearTheirEvents)
{
    ASSERT_NE(_screen, nullptr);
    auto* button = dynamic_cast<ControlButton*>(child(1));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleForState(Control::State::NORMAL), "OK");
    auto* title = dynamic_cast<engine::Label*>(button->getTitleLabelForState(Control::State::NORMAL));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getSystemFontName(), "Helvetica");
    EXPECT_FLOAT_EQ(title->getSystemFontSize(), 18.0f);
    EXPECT_EQ(button->getTitleColorForState(Control::State::NORMAL), engine::Color3B(255, 255, 0));
    ASSERT_NE(button->getBackgroundSpriteForState(Control::State::NORMAL), nullptr);
    // The original sizes, 3 by 5 and 16 by 16, tell the two states' sprites apart; they don't
    // follow the preferred size of 80 by 30.
    EXPECT_EQ(button->getBackgroundSpriteForState(Control::State::NORMAL)->getOriginalSize(), Size(3, 5));
    ASSERT_NE(button->getBackgroundSpriteForState(Control::State::HIGH_LIGHTED), nullptr);
    EXPECT_EQ(button->getBackgroundSpriteForState(Control::State::HIGH_LIGHTED)->getOriginalSize(), Size(16, 16));
    EXPECT_EQ(button->getPreferredSize(), Size(80, 30));
    EXPECT_FALSE(button->getZoomOnTouchDown());

    // Three events go out and two are expected back: TOUCH_UP_OUTSIDE must leave no record, which
    // shows that the handler is bound to chosen events, not to all.
    button->sendActionsForControlEvents(Control::EventType::TOUCH_DOWN);
    button->sendActionsForControlEvents(Control::EventType::TOUCH_UP_OUTSIDE);
    button->sendActionsForControlEvents(Control::EventType::TOUCH_UP_INSIDE);
    const std::vector<std::pair<engine::Ref*, int>> expected = {
        {button, static_cast<int>(Control::EventType::TOUCH_DOWN)},
        {button, static_cast<int>(Control::EventType::TOUCH_UP_INSIDE)}};
    EXPECT_EQ(_screen->controlled, expected);

    // Bound to the owner for touch-up-inside only, and keyed by the owner for removal.
    auto* ownerButton = dynamic_cast<ControlButton*>(child(2));
    ASSERT_NE(ownerButton, nullptr);
    EXPECT_FALSE(ownerButton->isEnabled());
    // Two event bits go out in one call, yet the owner hears one event, carrying TOUCH_UP_INSIDE
    // rather than the combined mask. The button is disabled, which doesn't hold back events sent
    // directly.
    ownerButton->sendActionsForControlEvents(Control::EventType::TOUCH_DOWN | Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_EQ(_owner->controlled.size(), 1u);
    EXPECT_EQ(_owner->controlled[0].second, static_cast<int>(Control::EventType::TOUCH_UP_INSIDE));
    // The null action names no particular handler; the target alone is enough to remove it.
    ownerButton->removeTargetWithActionForControlEvents(_owner.get(), nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(ownerButton->getHandlerCount(Control::EventType::TOUCH_UP_INSIDE), 0u);
}

// The view is 100 by 50 and its content 300 by 50. Only x can show which size a child's
// percentages refer to, 300 against 100, because both heights are 50.
TEST_F(LayoutUiTest, ScrollViewsHoldTheirChildrenInTheirContainer)
{
    ASSERT_NE(_screen, nullptr);
    auto* view = dynamic_cast<ScrollView*>(child(3));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewSize(), Size(100, 50));
    EXPECT_EQ(view->getContentSize(), Size(300, 50));
    EXPECT_EQ(view->getDirection(), ScrollView::Direction::HORIZONTAL);
    EXPECT_FALSE(view->isBounceable());
    EXPECT_FALSE(view->isClippingToBounds());
    ASSERT_EQ(view->getContainer()->getChildrenCount(), 1u);
    // Percentages of the container's size, not the view's.
    EXPECT_EQ(view->getContainer()->getChildren()[0]->getPosition(), Vec2(300, 50));

    auto* nestedView = dynamic_cast<ScrollView*>(child(4));
    ASSERT_NE(nestedView, nullptr);
    Node* container = nestedView->getContainer();
    EXPECT_EQ(container->getContentSize(), Size(200, 10));
    // The manager is looked up on the container itself, not on the scroll view around it.
    EXPECT_NE(engine::AnimationManager::getFromNode(container), nullptr);
    EXPECT_EQ(nestedView->getDirection(), ScrollView::Direction::VERTICAL);
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits;
// logPart is the text expected in the log.
struct BadUiCase {
    std::string name;
    std::string text;
    std::string logPart;
};

class MalformedUiTest : public layouttest::LayoutTest, public ::testing::WithParamInterface<BadUiCase> {};

// A count of one also rules out the same error being reported again on the way up.
TEST_P(MalformedUiTest, GivesNoNodeAndOneLine)
{
    LayoutReader reader;
    EXPECT_EQ(reader.readNodeGraphFromData(engine::Data::fromString(GetParam().text)), nullptr);
    EXPECT_EQ(logCount("LayoutReader"), 1u);
    // On failure the last log line is printed; the empty check is needed because back() on an
    // empty vector is undefined.
    EXPECT_TRUE(logged(GetParam().logPart)) << (logLines().empty() ? "" : logLines().back());
}

// Each layout carries one fault, and the log must name the property at fault, or the file for a
// missing container. In the last case the number 1 is refused as a value for "enabled".
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedUiTest,
    ::testing::Values(
        BadUiCase{"ItemImageNotAnImage", R"({"root": {"class": "MenuItemImage", "normalImage": 5}})", "'normalImage'"},
        BadUiCase{"SelectorNotAName", R"({"root": {"class": "MenuItem", "selector": {"target": "root"}}})",
                  "'selector'"},
        BadUiCase{"UnknownControlEvent",
                  R"({"root": {"class": "ControlButton", "selector": {"name": "a", "events": ["tap"]}}})",
                  "'selector'"},
        BadUiCase{"UnknownBackgroundState",
                  R"({"root": {"class": "ControlButton", "backgrounds": {"pressed": "tiny.png"}}})", "'backgrounds'"},
        BadUiCase{"UnknownDirection", R"({"root": {"class": "ScrollView", "direction": "diagonal"}})", "'direction'"},
        BadUiCase{"MissingContainer", R"({"root": {"class": "ScrollView", "container": "gone.ccbi"}})",
                  "gone.ccbi does not exist"},
        BadUiCase{"MenuNotAMenu", R"({"root": {"class": "Menu", "enabled": 1}})", "'enabled'"}),
    [](const ::testing::TestParamInfo<BadUiCase>& info) { return info.param.name; });

} // namespace
