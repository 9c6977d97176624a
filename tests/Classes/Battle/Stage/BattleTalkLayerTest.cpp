/*
 * Drives the talk balloon through its messages and checks which line shows, for how long, and when
 * the talk ends. A test calls show() to put a talk on the running scene, then passes time with
 * talkFor() or taps through a TouchInjector, and reads the place back with where(). Time and taps
 * move the same two counters, message index and line, until the end flag is set and the balloon
 * hides.
 */
#include "Classes/Core/Scene/SceneTestFixture.h"

#include "Battle/Stage/BattleTalkLayer.h"
#include "support/ResourcePack.h"
#include "support/TouchInjector.h"

#include "engine/base/Array.h"
#include "engine/base/ValueObjects.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

// A talk on a running scene, stepped as the talk steps step it: its update once a frame at 1/60 s.
class BattleTalkLayerTest : public SceneTestFixture {
protected:
    BattleTalkLayerTest() : SceneTestFixture(testsupport::FrameDriver::kDefaultStep) {}

    void SetUp() override
    {
        // The base fixture has to be up before a scene can be run on it.
        SceneTestFixture::SetUp();
        _scene = runSceneWithServerResources();
    }

    BattleTalkLayer* show(std::initializer_list<const char*> messages)
    {
        engine::Array* talks = engine::Array::create();
        for (const char* message : messages) {
            talks->addObject(engine::String::create(message));
        }
        _talk = BattleTalkLayer::createWithTalkList(talks);
        if (_talk) {
            _scene->addChild(_talk.get());
        }
        return _talk.get();
    }
    // Frames of the talk step for that long (at least one).
    void talkFor(double seconds)
    {
        // Adding 0.5 rounds to the nearest frame: 2.9 s gives 174 frames and 0.2 s gives 12.
        const int frames = std::max(1, static_cast<int>(seconds * 60.0 + 0.5));
        // Stops early once the talk has ended, so update() is not called on a finished talk.
        for (int i = 0; i < frames && !_talk->getEndTalkFlg(); ++i) {
            _driver.stepFrames(1);
            _talk->update(_driver.step());
        }
    }
    // Where the talk is: message index, line, the label's height above its start.
    std::string where() const
    {
        // Height of one line, as the label's height divided by its lines; 0 when there are no
        // lines, which where() reports as misplaced.
        const float row = _talk->getMaxTalkRow() > 0 ? _talk->getTalkRowHeight() / _talk->getMaxTalkRow() : 0.0f;
        const float lifted = _talk->getTalkLabel()->getPositionY();
        // "1:1" is the second line of the second message. The suffix appears when the label is not
        // lifted by exactly one line height per line passed, so a comparison with where() checks
        // the position too.
        return std::to_string(_talk->getCountTalkIndex()) + ":" + std::to_string(_talk->getCountTalkRow()) +
               (row > 0.0f && lifted == row * _talk->getCountTalkRow() ? "" : " (label misplaced)");
    }

    engine::RefPtr<engine::Scene> _scene;
    engine::RefPtr<BattleTalkLayer> _talk;
};

TEST_F(BattleTalkLayerTest, TheBalloonHoldsOneClippedLineOfBlackText)
{
    ASSERT_NE(show({"Hello"}), nullptr);
    engine::Scale9Sprite* balloon = _talk->getTalkBgSprite();
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->getContentSize(), engine::Size(400.0f, 34.0f));
    EXPECT_EQ(balloon->getPosition(), engine::Vec2(320.0f, 880.0f));
    ASSERT_NE(_talk->getTalkClippingNode(), nullptr);
    EXPECT_EQ(_talk->getTalkClippingNode()->getParent(), balloon);
    EXPECT_EQ(_talk->getTalkClippingNode()->getPosition(), engine::Vec2(0.0f, 29.0f));
    EXPECT_EQ(_talk->getTalkLabel()->getParent(), _talk->getTalkClippingNode());
    EXPECT_EQ(_talk->getTalkLabel()->getString(), "Hello");
    EXPECT_EQ(_talk->getTalkLabel()->getTextColor(), engine::Color4B(0, 0, 0, 255));
    EXPECT_EQ(_talk->getContentSize(), KWScene::getContentsLayerRect().size);
}

TEST_F(BattleTalkLayerTest, ATwoLineMessageAfterAOneLineOneShowsBothLinesThreeSecondsEach)
{
    ASSERT_NE(show({"Watch out!", "They come\r\nfrom behind."}), nullptr);
    EXPECT_EQ(where(), "0:0");
    // A line lasts 3 s: at 2.9 s the first is still there, at 3.1 s the second message shows.
    talkFor(2.9);
    EXPECT_EQ(where(), "0:0");
    talkFor(0.2);
    EXPECT_EQ(where(), "1:0");
    // The line break "\r\n" is reduced to "\n", and the message counts as two lines.
    EXPECT_EQ(_talk->getTalkLabel()->getString(), "They come\nfrom behind.");
    EXPECT_EQ(_talk->getMaxTalkRow(), 2);
    // The second message starts at about 3 s, moves to its second line at about 6 s and ends at
    // about 9 s. The steps stop at 5.6, 6.1, 8.6 and 9.1 s, on both sides of each change.
    talkFor(2.5);
    EXPECT_EQ(where(), "1:0");
    talkFor(0.5);
    EXPECT_EQ(where(), "1:1") << "the label moved up by half its height";
    EXPECT_FALSE(_talk->getEndTalkFlg());
    talkFor(2.5);
    EXPECT_FALSE(_talk->getEndTalkFlg());
    talkFor(0.5);
    EXPECT_TRUE(_talk->getEndTalkFlg());
    EXPECT_FALSE(_talk->isVisible());
}

TEST_F(BattleTalkLayerTest, ATapSkipsTheRestOfTheLine)
{
    ASSERT_NE(show({"One\r\nTwo", "Three"}), nullptr);
    talkFor(0.5);
    testsupport::TouchInjector touches(_driver);
    touches.began(engine::Vec2(100.0f, 100.0f));
    // The line changes when the touch begins, not when it is lifted.
    EXPECT_EQ(where(), "0:1");
    // 0.5 s of the first line had passed, and none of that is taken off the new one.
    EXPECT_FLOAT_EQ(_talk->getDuration(), 3.0f) << "the new line has its full time";
    touches.ended(engine::Vec2(100.0f, 100.0f));
    // From the last line of a message a tap goes to the next message; from the last line of the
    // last message it ends the talk.
    touches.tap(engine::Vec2(100.0f, 100.0f));
    EXPECT_EQ(where(), "1:0");
    touches.tap(engine::Vec2(100.0f, 100.0f));
    EXPECT_TRUE(_talk->getEndTalkFlg());
}

TEST_F(BattleTalkLayerTest, NoMessagesEndAtOnceHidden)
{
    ASSERT_NE(show({}), nullptr);
    EXPECT_TRUE(_talk->getEndTalkFlg());
    EXPECT_FALSE(_talk->isVisible());
    EXPECT_FLOAT_EQ(_talk->getDuration(), 0.0f);

    // A null list still gives a layer, already ended, just like the empty list above.
    _talk = BattleTalkLayer::createWithTalkList(nullptr);
    ASSERT_NE(_talk.get(), nullptr);
    EXPECT_TRUE(_talk->getEndTalkFlg()) << "a wave without a talk list";
}

} // namespace
