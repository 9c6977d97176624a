/*
 * Gives messages to the story's text window and checks which timeline runs, which completions go
 * up to the recorder and when the text changes. Timelines are named type_position_phase, so
 * "2_1_start" opens window type 2 at position 1. A message is judged against the window already on
 * show: it may open a window, slide it, close it first or change nothing but the text. Closing
 * takes time, and until it ends the old text stays, which is why the tests read the window both at
 * once and at rest.
 */
#include "Classes/Speak/Direction/SpeakWindowFixture.h"

#include "Speak/Direction/SpeakTextLayer.h"

#include "engine/base/Color.h"
#include "engine/layout/AnimationManager.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Message = SpeakWindowFixture::Message;

// What one message does to the window: the timeline running right after it was given and the
// text shown then, and, once the window is still, the completions heard above and the text.
struct Shown {
    // Empty when the message started no timeline.
    std::string runningAtOnce;
    std::string textAtOnce;
    std::vector<std::string> completed;
    std::string textAtRest;
};

struct WindowRun {
    const char* name;
    std::vector<Message> messages;
    // One entry for each message, in the same order.
    std::vector<Shown> shown;
    int windowType; // the window on show at the end
    int windowPosition;
};

std::string textOf(const engine::Label* label)
{
    // A missing label becomes readable text, so a comparison fails with a message instead of a
    // crash.
    return label != nullptr ? label->getString() : "(no label)";
}

class SpeakTextLayerTest : public SpeakWindowFixture {
protected:
    // Loads a fresh window and hangs it under the recorder, where its completions are heard. A
    // caller that shows several windows in turn removes the old one first, or both would report to
    // the same recorder.
    SpeakTextLayer* showWindow()
    {
        _layer = SpeakTextLayer::createFromCcbi();
        // ASSERT_NE returns without a value and so cannot be used in a function that returns one;
        // the null return below lets the caller assert instead.
        EXPECT_NE(_layer.get(), nullptr);
        if (!_layer) {
            return nullptr;
        }
        _recorder->addChild(_layer.get());
        return _layer.get();
    }

    engine::AnimationManager* manager() const { return _layer ? _layer->getAnimationManager() : nullptr; }

    // Gives the message and reads what the window does with it.
    Shown give(const SpeakData::textData& message)
    {
        // Cleared first, so that the completions listed belong to this message alone.
        _recorder->heard.clear();
        _layer->setupWithData(message);
        Shown shown;
        // Must be read before any frame is stepped, while the first timeline still runs and a
        // closing window still shows its old text.
        shown.runningAtOnce = manager() != nullptr ? manager()->getRunningSequenceName() : "(no manager)";
        shown.textAtOnce = textOf(_layer->getTextLabelTTF());
        stepUntilStill(manager());
        shown.completed = _recorder->names();
        shown.textAtRest = textOf(_layer->getTextLabelTTF());
        return shown;
    }

    void TearDown() override
    {
        // The window is released before the base class takes the engine down.
        _layer.reset();
        SpeakWindowFixture::TearDown();
    }

    engine::RefPtr<SpeakTextLayer> _layer;
};

void expectShown(const Shown& actual, const Shown& expected, const std::string& where)
{
    EXPECT_EQ(actual.runningAtOnce, expected.runningAtOnce) << where;
    EXPECT_EQ(actual.textAtOnce, expected.textAtOnce) << where;
    EXPECT_EQ(actual.completed, expected.completed) << where;
    EXPECT_EQ(actual.textAtRest, expected.textAtRest) << where;
}

TEST_F(SpeakTextLayerTest, EachMessageOpensSlidesClosesOrOnlyRewritesTheWindow)
{
    // Messages are type, position, text. In the third run {2, 1} opens with "2_1_start"; {0, 0}
    // keeps type and side and plays nothing; {0, 2} keeps type 2 and slides with "2_2_loop". {3,
    // 0} first plays "2_2_end" with "At dusk?" still showing, then "3_2_start", taking over side 2
    // because its own position is 0.
    const std::vector<WindowRun> runs = {
        {"no window type on the first message opens the first window without a side",
         {{-1, 0, "Dusk."}},
         {{"1_-1_start", "Dusk.", {"1_-1_start"}, "Dusk."}},
         1,
         -1},
        {"a type of 0 on the first message is no window to keep: the first type opens",
         {{0, 3, "Who goes?"}},
         {{"1_3_start", "Who goes?", {"1_3_start"}, "Who goes?"}},
         1,
         3},
        {"open, keep, slide, then close before the next type opens",
         {{2, 1, "The gate is open."}, {0, 0, "We go in."}, {0, 2, "At dusk?"}, {3, 0, "Who walks the hollow?"}},
         {{"2_1_start", "The gate is open.", {"2_1_start"}, "The gate is open."},
          {"", "We go in.", {}, "We go in."},
          {"2_2_loop", "At dusk?", {"2_2_loop"}, "At dusk?"},
          {"2_2_end", "At dusk?", {"2_2_end", "3_2_start"}, "Who walks the hollow?"}},
         3,
         2},
        {"a positive type on show closes and reopens the same type on its new side",
         {{2, 1, "One."}, {2, 2, "Two."}},
         {{"2_1_start", "One.", {"2_1_start"}, "One."}, {"2_1_end", "One.", {"2_1_end", "2_2_start"}, "Two."}},
         2,
         2},
        {"a negative type once a window shows is the first type, with no timeline of its own",
         {{2, 1, "One."}, {-1, 0, "Two."}},
         {{"2_1_start", "One.", {"2_1_start"}, "One."}, {"", "Two.", {}, "Two."}},
         2,
         1},
    };
    for (const WindowRun& run : runs) {
        SCOPED_TRACE(run.name);
        ASSERT_NE(showWindow(), nullptr);
        SpeakData* story = useStory(run.messages);
        // Guards the indexing below: a story with more records than expectations would read past
        // the end of the list.
        ASSERT_EQ(story->getRecordCount(), static_cast<int>(run.shown.size()));
        for (int i = 0; i < story->getRecordCount(); ++i) {
            expectShown(give(story->getTextDataWithIndex(i)), run.shown[static_cast<std::size_t>(i)],
                        "message " + std::to_string(i));
        }
        // After the last message the before data describes the window on show, with 0 already
        // resolved to real values.
        EXPECT_EQ(_layer->getBeforeData().windowType, run.windowType);
        EXPECT_EQ(_layer->getBeforeData().windowPosition, run.windowPosition);
        // Takes the window off the recorder before the next run puts up its own.
        _layer->removeFromParent();
    }
}

TEST_F(SpeakTextLayerTest, AJumpRebuildsTheWindowOfTheEarlierMessagesAndNeverCloses)
{
    // The expected values are what playing all earlier messages would have led to. For a jump to
    // message 3, messages 0 to 2 leave type 2 at side 2, so type 3 opens as "3_2_start", without
    // the "2_2_end" that normal play has.
    struct Jump {
        int talkIndex;
        Shown shown;
        int windowType;
        int windowPosition;
    };
    const std::vector<Message> messages = {
        {2, 1, "The gate is open."}, {0, 0, "We go in."}, {0, 2, "At dusk?"}, {3, 0, "Who walks the hollow?"}};
    const std::vector<Jump> jumps = {
        {0, {"2_1_start", "The gate is open.", {"2_1_start"}, "The gate is open."}, 2, 1},
        {1, {"", "We go in.", {}, "We go in."}, 2, 1},
        {2, {"2_2_loop", "At dusk?", {"2_2_loop"}, "At dusk?"}, 2, 2},
        {3, {"3_2_start", "Who walks the hollow?", {"3_2_start"}, "Who walks the hollow?"}, 3, 2},
    };
    SpeakData* story = useStory(messages);
    for (const Jump& jump : jumps) {
        SCOPED_TRACE("jump to message " + std::to_string(jump.talkIndex));
        ASSERT_NE(showWindow(), nullptr);
        // A window already shows the last message: the jump must forget it.
        give(story->getTextDataWithIndex(3));
        // The index has to be set before the message is given, because the window works out the
        // earlier messages from it.
        setTalkIndex(jump.talkIndex);
        // A copy, so the jump flag does not stay on the story's own message.
        SpeakData::textData message = story->getTextDataWithIndex(jump.talkIndex);
        message.jumpFlg = true;
        expectShown(give(message), jump.shown, "");
        EXPECT_EQ(_layer->getBeforeData().windowType, jump.windowType);
        EXPECT_EQ(_layer->getBeforeData().windowPosition, jump.windowPosition);
        EXPECT_TRUE(_layer->getAfterData().jumpFlg);
        _layer->removeFromParent();
    }
}

TEST_F(SpeakTextLayerTest, AJumpWithoutAScriptStartsFromNoWindow)
{
    // There are no earlier messages to rebuild from, and the 2/1 window on show must not be used
    // in their place. Type 0 then resolves to the first type and position 0 to no side, giving
    // "1_-1_start" instead of a kept window.
    ASSERT_NE(showWindow(), nullptr);
    give({.text = "One.", .fontSize = 0, .windowType = 2, .windowPosition = 1});
    setTalkIndex(3);
    const Shown shown = give({.text = "Two.", .fontSize = 0, .windowType = 0, .windowPosition = 0, .jumpFlg = true});
    expectShown(shown, {"1_-1_start", "Two.", {"1_-1_start"}, "Two."}, "no script");
}

TEST_F(SpeakTextLayerTest, ValidateSetsTheFlagsAgainstTheWindowOnShow)
{
    struct Case {
        // A before type of -1 means that no window is on show.
        int beforeType, beforePosition, type, position;
        bool closeFirst, opening, positionChanged;
        int resolvedType, resolvedPosition;
    };
    // With no window, types of 0 and below open type 1, and position 0 stays at -1. With one on
    // show, type 0 keeps it: {2, 1} then {0, 2} sets just the position flag. A positive type
    // closes first: {2, 2} then {3, 0} sets close and opening, and gives 3/2 with the side
    // unchanged. A negative type resolves to 1 and sets none of the flags, as in {2, 2} then {-4,
    // 0}.
    const std::vector<Case> cases = {
        {-1, -1, -1, 0, false, true, false, 1, -1}, {-1, -1, 2, 1, false, true, true, 2, 1},
        {-1, -1, 0, 2, false, true, true, 1, 2},    {2, 1, 0, 0, false, false, false, 2, 1},
        {2, 1, 0, 2, false, false, true, 2, 2},     {2, 2, 3, 0, true, true, false, 3, 2},
        {2, 2, -4, 0, false, false, false, 1, 2},   {3, 2, 1, -1, true, true, true, 1, -1},
    };
    ASSERT_NE(showWindow(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.beforeType) + "/" + std::to_string(c.beforePosition) + " then " +
                     std::to_string(c.type) + "/" + std::to_string(c.position));
        // The window on show is set through changeWindow, the only way it changes.
        _layer->changeWindow({.text = "", .windowType = c.beforeType, .windowPosition = c.beforePosition});
        const SpeakData::textData checked =
            _layer->validate({.text = "x", .fontSize = 0, .windowType = c.type, .windowPosition = c.position});
        EXPECT_EQ(checked.closeFirstFlg, c.closeFirst);
        EXPECT_EQ(checked.openingFlg, c.opening);
        EXPECT_EQ(checked.positionChangedFlg, c.positionChanged);
        EXPECT_EQ(checked.windowType, c.resolvedType);
        EXPECT_EQ(checked.windowPosition, c.resolvedPosition);
    }
}

TEST_F(SpeakTextLayerTest, AClosingTimelineTheLayoutLacksShowsTheNextWindowAtOnce)
{
    ASSERT_NE(showWindow(), nullptr);
    // The layout has no window of type 7, yet the type is remembered as the one on show, so the
    // next message wants to close it.
    give({.text = "One.", .fontSize = 0, .windowType = 7, .windowPosition = 1});
    // Drops what the first message logged, so the line found below comes from the attempt to
    // close.
    clearLog();
    const Shown shown = give({.text = "Two.", .fontSize = 0, .windowType = 2, .windowPosition = 0});
    // A completion for "7_1_end" can never arrive, so waiting for it would hold the text back for
    // good. The next window opens at once, and position 0 still takes over side 1.
    expectShown(shown, {"2_1_start", "Two.", {"2_1_start"}, "Two."}, "after an unknown window type");
    EXPECT_TRUE(logged("7_1_end"));
}

TEST_F(SpeakTextLayerTest, EachTextIsANewLabelWithThePreviousLabelsLook)
{
    // The sizes build on one another. After 24 has been set, a size of 0 gives 24 and not the
    // layout's size, because the label on show is the model and not the first one.
    struct Case {
        int bodySize;
        float shownSize;
    };
    ASSERT_NE(showWindow(), nullptr);
    engine::Label* layoutLabel = _layer->getTextLabelTTF();
    ASSERT_NE(layoutLabel, nullptr);
    engine::Node* parent = layoutLabel->getParent();
    ASSERT_NE(parent, nullptr);
    const float layoutSize = layoutLabel->getSystemFontSize();
    // If the layout already used 24, the step that sets 24 would prove nothing.
    ASSERT_NE(layoutSize, 24.0f);
    // Stays null until the first change of text, then keeps pointing at the layout's own label
    // through all later changes.
    EXPECT_EQ(_layer->getFirstTextLabelTTF(), nullptr);

    // Each size in turn on the label the one before left: a size of 0 or less keeps the one on show.
    const std::vector<Case> cases = {{0, layoutSize}, {24, 24.0f}, {0, 24.0f}, {-5, 24.0f}, {30, 30.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("BODY_SIZE " + std::to_string(c.bodySize));
        // changeText takes the old label off its parent, so a reference is needed to go on reading
        // it. Holding it also means the new label cannot get the same address, which the
        // inequality check relies on.
        engine::RefPtr<engine::Label> previous = _layer->getTextLabelTTF();
        // This look is set by hand, with different scales for the two axes, so a value that was
        // not carried over or was swapped shows up on the new label.
        previous->setColor(engine::Color3B(200, 120, 40));
        previous->setPosition(engine::Vec2(31.0f, 217.0f));
        previous->setAnchorPoint(engine::Vec2(0.25f, 0.75f));
        previous->setScaleX(1.5f);
        previous->setScaleY(0.5f);
        const std::string text = "size " + std::to_string(c.bodySize);
        _layer->changeText(text.c_str(), c.bodySize);
        engine::Label* label = _layer->getTextLabelTTF();
        ASSERT_NE(label, nullptr);
        EXPECT_NE(label, previous.get());
        EXPECT_EQ(label->getString(), text);
        EXPECT_FLOAT_EQ(label->getSystemFontSize(), c.shownSize);
        EXPECT_EQ(label->getSystemFontName(), previous->getSystemFontName());
        EXPECT_EQ(label->getColor(), engine::Color3B(200, 120, 40));
        EXPECT_EQ(label->getPosition(), engine::Vec2(31.0f, 217.0f));
        EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.25f, 0.75f));
        EXPECT_FLOAT_EQ(label->getScaleX(), 1.5f);
        EXPECT_FLOAT_EQ(label->getScaleY(), 0.5f);
        // The new label takes the old one's place under the same parent, and the old one is
        // detached, so two texts never overlap.
        EXPECT_EQ(label->getParent(), parent);
        EXPECT_EQ(previous->getParent(), nullptr);
        EXPECT_EQ(_layer->getFirstTextLabelTTF(), layoutLabel);
    }
}

TEST_F(SpeakTextLayerTest, CompletionsGoUpWithTheirNodeAndOnlyTheLayersOwnEndShowsTheText)
{
    ASSERT_NE(showWindow(), nullptr);
    give({.text = "One.", .fontSize = 0, .windowType = 2, .windowPosition = 1});
    ASSERT_EQ(_recorder->heard.size(), 1u);
    // The recorder hears the node along with the name, which is how a completion from elsewhere
    // can be told from the window's own.
    EXPECT_EQ(_recorder->heard[0].second, _layer.get());

    // The next window waits for the close; an "_end" another node played does not end the wait.
    _layer->setupWithData({.text = "Two.", .fontSize = 0, .windowType = 3, .windowPosition = 0});
    _recorder->heard.clear();
    engine::RefPtr<engine::Node> other = engine::Node::create();
    // Has the name the window is waiting for but comes from another node. It must be passed up,
    // yet the text has to stay "One." until the window's own close ends.
    _layer->completedAnimationSequenceNamed("2_1_end", other.get());
    ASSERT_EQ(_recorder->heard.size(), 1u);
    EXPECT_EQ(_recorder->heard[0], std::make_pair(std::string("2_1_end"), other.get()));
    EXPECT_EQ(textOf(_layer->getTextLabelTTF()), "One.");

    stepUntilStill(manager());
    // The first "2_1_end" is the one passed in by hand, the second the real close. "3_1_start"
    // follows only after that, on side 1, since the message's position was 0.
    EXPECT_EQ(_recorder->names(), (std::vector<std::string>{"2_1_end", "2_1_end", "3_1_start"}));
    EXPECT_EQ(textOf(_layer->getTextLabelTTF()), "Two.");
}

// The window is its manager's delegate just while it is on the stage. Leaving clears the link, so
// the manager does not call a window that has gone, and entering again restores it. The fixture's
// reference keeps the window alive in between.
TEST_F(SpeakTextLayerTest, AWindowOffTheStageNoLongerHearsItsTimelines)
{
    ASSERT_NE(showWindow(), nullptr);
    ASSERT_NE(manager(), nullptr);
    EXPECT_EQ(manager()->getDelegate(), _layer.get());
    _layer->removeFromParent();
    EXPECT_EQ(manager()->getDelegate(), nullptr);
    _recorder->addChild(_layer.get());
    EXPECT_EQ(manager()->getDelegate(), _layer.get());
}

TEST_F(SpeakTextLayerTest, TheLayoutHasEveryWindowTimelineTheScriptsUse)
{
    ASSERT_NE(showWindow(), nullptr);
    ASSERT_NE(manager(), nullptr);
    for (int type = 1; type <= 3; ++type) {
        // -1 is the window without a side, which a story gets when no message has named a position
        // yet.
        for (int position : {-1, 1, 2, 3}) {
            for (const char* phase : {"start", "loop", "end"}) {
                // Type 2, position 1 and "start" give "2_1_start", the same form the other tests
                // expect.
                const std::string name = SpeakTextLayer::windowTimeline(type, position, phase);
                // Asserted first, since the duration of a timeline that is not there would say
                // nothing.
                ASSERT_NE(manager()->getSequenceNamed(name), nullptr) << name;
                EXPECT_GE(manager()->getSequenceDuration(name), 0.2f) << name;
                EXPECT_LE(manager()->getSequenceDuration(name), 0.3f) << name;
            }
        }
    }
}

TEST_F(SpeakTextLayerTest, ALayoutLabelArrivingWithoutANodeIsReported)
{
    ASSERT_NE(showWindow(), nullptr);
    clearLog();
    // True means that the name is known, even though the node is null and the member ends up
    // empty. An unknown name gives false further down.
    EXPECT_TRUE(_layer->onAssignMember(_layer.get(), "textLabelTTF", nullptr));
    EXPECT_EQ(_layer->getTextLabelTTF(), nullptr);
    EXPECT_TRUE(logged("textLabelTTF"));
    EXPECT_FALSE(_layer->onAssignMember(_layer.get(), "somethingElse", nullptr));
    // Without a label the text is dropped with a line, not a crash.
    _layer->changeText("lost", 24);
    // The dropped text must not create a label either, as there is no earlier one to take the look
    // and the parent from.
    EXPECT_EQ(_layer->getTextLabelTTF(), nullptr);
}

} // namespace
