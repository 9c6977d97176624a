/*
 * Opens alert boxes in a running scene and checks their geometry, captions, callbacks, touch
 * blocking and trace lines. Boxes made through the fixture report to an opener that records which
 * callback ran, and a press reaches a box either as an injected tap on the screen or directly by
 * tag. A pressed box leaves only on the next frame, so the tests check the callback first, step
 * the driver, and then look for the box in the scene. Expected positions are worked out from the
 * screen size and the button picture, so changing either one shifts them.
 */
#include "Core/Widget/KWAlertLayer.h"

#include "Core/Text/StringTranslator.h"
#include "Core/Trace/PlayerTrace.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "support/FrameDriver.h"
#include "support/ResourcePack.h"
#include "support/TouchCatcher.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Director;
using engine::Size;
using engine::Vec2;

namespace {

// The object that opens the box and hears its buttons.
class Opener : public engine::Ref {
public:
    Opener() = default;
    void onOk(engine::Node* node)
    {
        calls.push_back("ok");
        sender = node;
    }
    void onClose(engine::Node* node)
    {
        calls.push_back("close");
        sender = node;
    }

    // Keeps one entry per callback in order of arrival, so a test can tell a repeated press from a
    // wrong one.
    std::vector<std::string> calls;
    // The node passed to the latest callback, which is the box and not the button inside it. The
    // pointer is not retained, so compare it before stepping the frame that removes the box.
    engine::Node* sender = nullptr;
};

// The box in a running scene on the default 960 x 640 screen, with the sample pack's packaged
// pictures (buttons 200 x 64) and its downloaded texts.
class KWAlertLayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The director, file utilities and translator are reached through static calls and outlive
        // a single test, so each is reset here to keep one test's state out of the next.
        Director::resetForTests();
        engine::FileUtils::getInstance()->resetForTests();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(testsupport::packagedResourcesPath());
        engine::FileUtils::getInstance()->addSearchPath(testsupport::serverResourcesPath());
        StringTranslator::Destroy();
        scene = engine::Scene::create();
        Director::getInstance()->runWithScene(scene);
        driver.stepFrames(1);
    }
    void TearDown() override
    {
        // A listener may capture a test's local variables by reference, so it is dropped even when
        // the test ended before clearing it.
        PlayerTrace::setListener({});
        Director::resetForTests();
        StringTranslator::Destroy();
        engine::FileUtils::getInstance()->resetForTests();
    }

    // A null target falls back to the fixture's opener, so this helper cannot build a box without
    // a target. Without withClose the second selector is null and the box gets only its OK button.
    // The scene owns the result, and the pointer should not be used once a press and a frame have
    // removed the box.
    KWAlertLayer* open(bool withClose, engine::Ref* target = nullptr)
    {
        auto* alert =
            KWAlertLayer::create("Connection lost.", target ? target : &opener, ENGINE_CALLFUNCN_SELECTOR(Opener::onOk),
                                 withClose ? ENGINE_CALLFUNCN_SELECTOR(Opener::onClose) : nullptr);
        scene->addChild(alert, 10);
        driver.stepFrames(1);
        return alert;
    }

    // Looks the menu up on each call because setFrameSize replaces it; a stored pointer would go
    // on naming the old one.
    static engine::Node* menuOf(KWAlertLayer* alert) { return alert->getChildByTag(KWAlertLayer::kTagMenu); }
    static engine::MenuItemImage* button(KWAlertLayer* alert, int tag)
    {
        engine::Node* menu = menuOf(alert);
        return menu ? menu->getChildByTag<engine::MenuItemImage>(tag) : nullptr;
    }
    // Returns a marker text when the item or its label is absent, so a missing caption shows up as
    // a readable mismatch and not as a null dereference.
    static std::string caption(engine::Node* item)
    {
        auto* label = item ? item->getChildByTag<engine::Label>(KWAlertLayer::kTagCaption) : nullptr;
        return label ? label->getString() : "<none>";
    }

    // A node under the box that claims every touch, to see what the box lets through.
    void addCatcherBelow() { testsupport::addTouchCatcher(scene, 0, &belowBegan); }

    testsupport::FrameDriver driver;
    // Built from driver, and members are initialised in declaration order, so driver has to stay
    // above it.
    testsupport::TouchInjector fingers{driver};
    engine::Scene* scene = nullptr;
    // Held by value, so it outlives TearDown, where the director is reset.
    Opener opener;
    // The catcher writes here through a pointer; the count is of touches that got past the box.
    int belowBegan = 0;
};

// The frame is 80 percent of the screen's width and half its height: 960 * 0.8 = 768 and 640 / 2 =
// 320.
TEST_F(KWAlertLayerTest, TheBoxDimsTheScreenAndFramesTheMessage)
{
    KWAlertLayer* alert = open(false);
    EXPECT_EQ(alert->getTag(), KWAlertLayer::kTagAlert);
    EXPECT_EQ(alert->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(alert->getOpacity(), 180);
    EXPECT_EQ(alert->getContentSize(), Size(960.0f, 640.0f));
    EXPECT_EQ(alert->getFrameSize(), Size(768.0f, 320.0f));

    auto* frame = alert->getChildByTag<engine::Scale9Sprite>(KWAlertLayer::kTagFrame);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getPreferredSize(), Size(768.0f, 320.0f));
    EXPECT_EQ(frame->getPosition(), Vec2(480.0f, 320.0f));
    EXPECT_EQ(frame->getAnchorPoint(), Vec2(0.5f, 0.5f));

    auto* message = alert->getChildByTag<engine::Label>(KWAlertLayer::kTagMessage);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getString(), "Connection lost.");
    EXPECT_EQ(message->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
    EXPECT_FLOAT_EQ(message->getSystemFontSize(), 36.0f);
    // Row y = trunc(320 - 160 + 96) = 256; message y = 256 + (320 - 128) / 2 + 32.
    EXPECT_EQ(message->getPosition(), Vec2(480.0f, 384.0f));
}

// withClose is the input; hasClose and the two positions are the expected result. The close
// position is ignored when hasClose is false. The label becomes part of the test name, so it may
// hold only letters, digits and underscores and must be unique in the suite.
struct ButtonCase {
    const char* label;
    bool withClose;
    Vec2 ok;
    bool hasClose;
    Vec2 close;
};

class KWAlertLayerButtonTest : public KWAlertLayerTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(KWAlertLayerButtonTest, ButtonsSitOnTheRowAboveTheFramesBottom)
{
    const ButtonCase& c = GetParam();
    KWAlertLayer* alert = open(c.withClose);
    engine::Node* menu = menuOf(alert);
    ASSERT_NE(menu, nullptr);
    // With the menu at zero, a button's position is also its place in the box, which is why the
    // tap tests can aim at these same coordinates.
    EXPECT_EQ(menu->getPosition(), Vec2::ZERO);
    EXPECT_EQ(menu->getChildrenCount(), c.hasClose ? 2u : 1u);

    engine::MenuItemImage* ok = button(alert, KWAlertLayer::kTagOkButton);
    ASSERT_NE(ok, nullptr);
    EXPECT_FLOAT_EQ(ok->getPosition().x, c.ok.x);
    EXPECT_FLOAT_EQ(ok->getPosition().y, c.ok.y);
    EXPECT_EQ(caption(ok), "OK");

    engine::MenuItemImage* close = button(alert, KWAlertLayer::kTagCloseButton);
    // Compares presence with the expectation, so an unwanted close button fails just as a missing
    // one does.
    ASSERT_EQ(close != nullptr, c.hasClose);
    if (close) {
        EXPECT_FLOAT_EQ(close->getPosition().x, c.close.x);
        EXPECT_FLOAT_EQ(close->getPosition().y, c.close.y);
        EXPECT_EQ(caption(close), "Close");
    }
}

// 200 / 1.7 is about 117.65, which puts the two centres near x = 362.35 and x = 597.65. With
// buttons 200 wide that leaves a gap of about 35.3 between them.
INSTANTIATE_TEST_SUITE_P(Layouts, KWAlertLayerButtonTest,
                         ::testing::Values(ButtonCase{"OneButtonCentred", false, Vec2(480.0f, 256.0f), false, {}},
                                           ButtonCase{"TwoButtonsSymmetric", true, Vec2(480.0f - 200.0f / 1.7f, 256.0f),
                                                      true, Vec2(480.0f + 200.0f / 1.7f, 256.0f)}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(KWAlertLayerTest, CaptionsAreCentredOnTheButtonAndCanBeReplaced)
{
    KWAlertLayer* alert = open(true);
    engine::MenuItemImage* ok = button(alert, KWAlertLayer::kTagOkButton);
    auto* label = ok->getChildByTag<engine::Label>(KWAlertLayer::kTagCaption);
    ASSERT_NE(label, nullptr);
    // Half of the 200 x 64 picture, in the button's own coordinates.
    EXPECT_EQ(label->getPosition(), Vec2(100.0f, 32.0f));
    // The font follows the button's height: 1.5 * 64 * 0.35 = 33.6.
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 1.5f * 64.0f * 0.35f);

    alert->setButtonStringToYes("Retry");
    alert->setButtonStringToNo("Title");
    // The setter changes the text of the existing label; a second label under the same tag would
    // draw over the first.
    EXPECT_EQ(ok->getChildByTag(KWAlertLayer::kTagCaption), label);
    EXPECT_EQ(caption(ok), "Retry");
    EXPECT_EQ(caption(button(alert, KWAlertLayer::kTagCloseButton)), "Title");
}

TEST_F(KWAlertLayerTest, ClosingCaptionOfAOneButtonBoxChangesNothing)
{
    KWAlertLayer* alert = open(false);
    // There is no close button to caption here, so the call must neither create one nor fall
    // through to the OK button.
    alert->setButtonStringToNo("Title");
    EXPECT_EQ(menuOf(alert)->getChildrenCount(), 1u);
    EXPECT_EQ(caption(button(alert, KWAlertLayer::kTagOkButton)), "OK");
}

TEST_F(KWAlertLayerTest, SetFrameSizeRebuildsTheButtonsAndKeepsTheMessage)
{
    KWAlertLayer* alert = open(true);
    // The reference keeps the old menu alive after the box drops it. Without it the parent check
    // would read freed memory, and a new menu could be allocated at the same address and defeat
    // the comparison below.
    engine::RefPtr<engine::Node> oldMenu(menuOf(alert));
    engine::Node* message = alert->getChildByTag(KWAlertLayer::kTagMessage);

    alert->setFrameSize(Size(600.0f, 301.0f));
    int menus = 0;
    int messages = 0;
    // Counts by walking the children, because a lookup by tag returns a single node and would hide
    // a leftover duplicate.
    for (engine::Node* child : alert->getChildren()) {
        menus += child->getTag() == KWAlertLayer::kTagMenu;
        messages += child->getTag() == KWAlertLayer::kTagMessage;
    }
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(oldMenu->getParent(), nullptr);
    EXPECT_NE(menuOf(alert), oldMenu.get());
    EXPECT_EQ(alert->getChildByTag(KWAlertLayer::kTagMessage), message);
    EXPECT_EQ(alert->getChildByTag<engine::Scale9Sprite>(KWAlertLayer::kTagFrame)->getPreferredSize(),
              Size(600.0f, 301.0f));
    // Row y = trunc(320 - 150.5 + 96) = 265; message y = 265 + (301 - 128) / 2 + 32.
    EXPECT_EQ(button(alert, KWAlertLayer::kTagOkButton)->getPosition().y, 265.0f);
    // Only the row is truncated, from 265.5 to 265. The message keeps its fraction: 265 + 86.5 +
    // 32 = 383.5.
    EXPECT_EQ(message->getPosition(), Vec2(480.0f, 383.5f));
}

TEST_F(KWAlertLayerTest, TappingOkCallsTheTargetThenTheBoxLeavesOnTheNextFrame)
{
    KWAlertLayer* alert = open(true);
    fingers.tap(Vec2(480.0f - 200.0f / 1.7f, 256.0f));
    EXPECT_EQ(opener.calls, (std::vector<std::string>{"ok"}));
    EXPECT_EQ(opener.sender, alert);
    // The callback runs during the tap while the box is still in the scene, so the target can
    // still use its sender.
    EXPECT_EQ(alert->getParent(), scene);
    driver.stepFrames(1);
    // Searches by tag, since the removal may have freed the box that alert points to.
    EXPECT_EQ(scene->getChildByTag(KWAlertLayer::kTagAlert), nullptr);
}

TEST_F(KWAlertLayerTest, TappingCloseCallsTheCloseCallback)
{
    open(true);
    fingers.tap(Vec2(480.0f + 200.0f / 1.7f, 256.0f));
    driver.stepFrames(1);
    EXPECT_EQ(opener.calls, (std::vector<std::string>{"close"}));
    EXPECT_EQ(scene->getChildByTag(KWAlertLayer::kTagAlert), nullptr);
}

// The box stays in the scene until the next frame, so further presses can arrive in between. Both
// a repeat of the same button and a press of the other one have to be ignored.
TEST_F(KWAlertLayerTest, OnlyTheFirstPressBeforeTheBoxLeavesCounts)
{
    KWAlertLayer* alert = open(true);
    alert->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    alert->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    alert->menuAlertPressByTag(KWAlertLayer::kTagCloseButton);
    EXPECT_EQ(opener.calls, (std::vector<std::string>{"ok"}));
    driver.stepFrames(1);
    EXPECT_EQ(scene->getChildByTag(KWAlertLayer::kTagAlert), nullptr);
    // Leaving the scene must not call the target a second time.
    EXPECT_EQ(opener.calls, (std::vector<std::string>{"ok"}));
}

TEST_F(KWAlertLayerTest, OtherTagsPressNothing)
{
    KWAlertLayer* alert = open(true);
    alert->menuAlertPressByTag(101);
    // A pressed box is gone after one frame, so two frames are enough to show that this one was
    // not pressed.
    driver.stepFrames(2);
    EXPECT_TRUE(opener.calls.empty());
    EXPECT_EQ(alert->getParent(), scene);
}

TEST_F(KWAlertLayerTest, WithoutTargetPressingOnlyRemovesTheBox)
{
    // Created directly because open would put the opener in place of a null target. The selector
    // is still given, so the missing target alone is what prevents the call.
    auto* alert = KWAlertLayer::create("No target.", nullptr, ENGINE_CALLFUNCN_SELECTOR(Opener::onOk));
    scene->addChild(alert, 10);
    driver.stepFrames(1);
    alert->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    driver.stepFrames(1);
    EXPECT_EQ(scene->getChildByTag(KWAlertLayer::kTagAlert), nullptr);
    EXPECT_TRUE(opener.calls.empty());
}

// Here belowBegan is the expected count, compared with the fixture's counter of the same name: 0
// when the box takes the touch, 1 when it passes through.
struct TouchCase {
    const char* label;
    bool onlyOnFrame;
    Vec2 point;
    int belowBegan;
};

class KWAlertLayerTouchTest : public KWAlertLayerTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(KWAlertLayerTouchTest, TheBoxKeepsTouchesFromTheLayersBelow)
{
    const TouchCase& c = GetParam();
    addCatcherBelow();
    KWAlertLayer* alert = open(true);
    alert->setToHandleTouchOnlyOnFrame(c.onlyOnFrame);
    fingers.tap(c.point);
    EXPECT_EQ(belowBegan, c.belowBegan);
    // Shows that the points miss the buttons. The one inside the frame, at y = 420, lies above the
    // button row, which spans y = 224 to 288.
    EXPECT_TRUE(opener.calls.empty());
}

// The frame covers (96, 160)-(864, 480).
INSTANTIATE_TEST_SUITE_P(Touches, KWAlertLayerTouchTest,
                         ::testing::Values(TouchCase{"OutsideTheFrameAllTaken", false, Vec2(20.0f, 20.0f), 0},
                                           TouchCase{"OutsideTheFrameOnlyOnFrame", true, Vec2(20.0f, 20.0f), 1},
                                           TouchCase{"InsideTheFrameOnlyOnFrame", true, Vec2(480.0f, 420.0f), 0}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(KWAlertLayerTest, APressedBoxLetsTouchesThroughUntilItLeaves)
{
    addCatcherBelow();
    KWAlertLayer* alert = open(false);
    // The test steps no frame after this press, so the box has been used but not yet removed when
    // the finger comes down.
    alert->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    fingers.began(Vec2(20.0f, 20.0f));
    EXPECT_EQ(belowBegan, 1);
}

// The trace tells the player's view of an alert as it opens: its message and its buttons' captions,
// each on one line; nothing while no one listens.
TEST_F(KWAlertLayerTest, OpeningTellsTheTraceTheMessageAndTheCaptions)
{
    std::vector<std::string> lines;
    // Opened before the listener is set, to show that earlier alerts are not replayed to a
    // listener that arrives later.
    open(true);
    PlayerTrace::setListener([&](const std::string& line) { lines.push_back(line); });
    EXPECT_TRUE(lines.empty()) << "an alert opened before anyone listened is not told";

    auto* alert =
        KWAlertLayer::create("Quit the game?\nYour progress is saved.", &opener,
                             ENGINE_CALLFUNCN_SELECTOR(Opener::onOk), ENGINE_CALLFUNCN_SELECTOR(Opener::onClose));
    // Changed after create but before addChild. The expected line says "Quit", so the captions are
    // read when the box enters the scene and not when it is built.
    alert->setButtonStringToYes("Quit");
    scene->addChild(alert, 10);
    auto* single = KWAlertLayer::create("Say \"retry\"", &opener, ENGINE_CALLFUNCN_SELECTOR(Opener::onOk));
    scene->addChild(single, 11);
    // Stops listening before the third box is added, which therefore leaves no line.
    PlayerTrace::setListener({});
    scene->addChild(KWAlertLayer::create("unheard", &opener, ENGINE_CALLFUNCN_SELECTOR(Opener::onOk)), 12);

    // A line break in the message is written as a backslash and an n, and inner quotes get a
    // backslash, so each alert stays on one line. Captions are listed with OK first, and a
    // one-button box lists just one.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "alert \"Quit the game?\\nYour progress is saved.\" buttons \"Quit\" \"Close\"",
                         "alert \"Say \\\"retry\\\"\" buttons \"OK\"",
                     }));
}

} // namespace
