/*
 * Tests the contents of one preview file: how its play list is built, how calls and buttons move
 * through it, and when it reports its end. The list comes from the root's Sequence properties
 * together with the timelines that the file really has. Stepping forward looks up the running
 * timeline in that list and runs the entry behind it, while a jump runs a timeline by name.
 * Several tests write small layout files through the string helpers below and show them on the
 * fixture's scene; the others read prepared files.
 */
#include "Classes/Core/Preview/PreviewTestFixture.h"

#include "Core/Preview/QOXCCBPreviewContents.h"

#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItem.h"
#include "support/NodeSearch.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

class QOXCCBPreviewContentsTest : public PreviewTestFixture {
protected:
    void SetUp() override
    {
        PreviewTestFixture::SetUp();
        // The image items in "steps.ccbi" need this loader, so it has to be registered before a
        // test shows the file.
        registerImageItems();
    }

    // The button of the tag, anywhere under the contents.
    static engine::Node* button(engine::Node* root, int tag) { return testsupport::findTagged(root, tag); }

    void tap(engine::Node* node)
    {
        ASSERT_NE(node, nullptr);
        const engine::Size size = node->getContentSize();
        // Aims at the middle of the node: the point is taken in the node's own space and then
        // turned into world space. For a node of 100 x 40 that is (50, 20) from its corner,
        // wherever its parents have placed it.
        _touches.tap(node->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f)));
    }

    // Uses the frame driver of the base fixture, which is built before this member and outlives
    // it.
    testsupport::TouchInjector _touches{_driver};
};

// ---- play list ----------------------------------------------------------------------------------

struct PlayListCase {
    const char* label;
    // Custom properties of the root, as the layout file writes them.
    std::string properties;
    Names timelines;
    Names expected;
};

// Builds one custom property as JSON. The text goes in as it is, without escaping, so a quote or a
// backslash in it would break the file. A string literal picks this overload and a plain number
// the other one; the difference shows in the "type" that is written.
std::string property(const std::string& name, const std::string& text)
{
    return R"({"name": ")" + name + R"(", "type": "string", "value": ")" + text + R"("})";
}

std::string property(const std::string& name, int number)
{
    return R"({"name": ")" + name + R"(", "type": "int", "value": )" + std::to_string(number) + "}";
}

std::string properties(const std::string& key, const std::string& loopKey, const std::string& joint, int start, int end)
{
    return property("SequenceKey", key) + "," + property("SequenceLoopKey", loopKey) + "," +
           property("SequenceJoint", joint) + "," + property("SequenceStartNo", start) + "," +
           property("SequenceEndNo", end);
}

// Both ends are included: numbered("step_", 12, 13, "_wait") gives step_12_wait and step_13_wait.
// With from above to, the list is empty.
Names numbered(const std::string& prefix, int from, int to, const std::string& suffix = "")
{
    Names names;
    for (int number = from; number <= to; ++number) {
        names.push_back(prefix + std::to_string(number) + suffix);
    }
    return names;
}

// The expected order of a full play list: each step is followed by its waiting loop and "finish"
// closes the list. For "key-", 1, 2 and "-loop" that is key-1, key-1-loop, key-2, key-2-loop,
// finish.
Names stepsAndWaits(const std::string& prefix, int from, int to, const std::string& waitSuffix)
{
    Names names;
    for (int number = from; number <= to; ++number) {
        names.push_back(prefix + std::to_string(number));
        names.push_back(prefix + std::to_string(number) + waitSuffix);
    }
    names.push_back("finish");
    return names;
}

Names joined(Names first, const Names& second)
{
    // The first list is a copy owned by this function, so it can be extended without touching the
    // caller's.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::string contentsFile(const std::string& customProperties, const Names& timelines)
{
    std::string list;
    for (std::size_t index = 0; index < timelines.size(); ++index) {
        // The comma goes before each entry but the first, which keeps the array valid JSON for any
        // number of timelines, none included.
        list += std::string(index == 0 ? "" : ",") + R"({"name": ")" + timelines[index] + R"(", "duration": 1})";
    }
    return R"({"root": {"class": "QOXCCBPreviewContents", "customProperties": [)" + customProperties +
           R"(]}, "timelines": [)" + list + "]}";
}

// Steps and loops stand out of order, and there is no "finish" among them. A play list in number
// order that ends in "finish" therefore cannot have been copied from the file.
const Names kKeyTimelines = {"key-3-loop", "key-1", "key-5",      "key-2-loop", "key-4",
                             "key-1-loop", "key-3", "key-5-loop", "key-2",      "key-4-loop"};

class PlayListTest : public QOXCCBPreviewContentsTest, public ::testing::WithParamInterface<PlayListCase> {};

TEST_P(PlayListTest, IsBuiltFromThePropertiesAndTheFilesTimelines)
{
    const PlayListCase& c = GetParam();
    // The file has to be written before show() reads it; the fixture's own folder is among the
    // search paths.
    write("list.ccbi", contentsFile(c.properties, c.timelines));
    QOXCCBPreviewContents* contents = show("list.ccbi");
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->getPlayList(), c.expected);
    // Manual control is tied to the list: it is available exactly when there is at least one
    // entry.
    EXPECT_EQ(contents->canManualControl(), !c.expected.empty());
}

// A step is named key, joint, number, and its loop adds the joint and the loop key: with "01", "#"
// and "99", number 1 gives 01#1 and 01#1#99. Numbers whose step the file lacks are passed over, so
// a range of 1 to 100 with five steps gives five pairs. A loop without its step is dropped too:
// from key-1-loop and key-2 only key-2 remains before "finish". An end below the start, or a start
// number that is missing or written as text, gives an empty list without "finish".
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayListTest,
    ::testing::Values(PlayListCase{"StepsAndLoopsInAnyOrder", properties("key", "loop", "-", 1, 5), kKeyTimelines,
                                   stepsAndWaits("key-", 1, 5, "-loop")},
                      PlayListCase{"NumbersFromTwelve", properties("step", "wait", "_", 12, 17),
                                   joined(numbered("step_", 12, 17, "_wait"), numbered("step_", 12, 17)),
                                   stepsAndWaits("step_", 12, 17, "_wait")},
                      PlayListCase{"NumbersWithoutTimelineSkipped", properties("01", "99", "#", 1, 100),
                                   joined(numbered("01#", 1, 5), numbered("01#", 1, 5, "#99")),
                                   stepsAndWaits("01#", 1, 5, "#99")},
                      PlayListCase{"EmptyLoopKey", properties("key", "", "-", 1, 5), kKeyTimelines,
                                   joined(numbered("key-", 1, 5), {"finish"})},
                      PlayListCase{"WaitingWithoutItsStep",
                                   properties("key", "loop", "-", 1, 2),
                                   {"key-1-loop", "key-2"},
                                   {"key-2", "finish"}},
                      PlayListCase{"EndBelowStart", properties("key", "loop", "-", 5, 1), kKeyTimelines, {}},
                      PlayListCase{"NoStartNumber",
                                   property("SequenceKey", "key") + "," + property("SequenceJoint", "-") + "," +
                                       property("SequenceEndNo", 5),
                                   kKeyTimelines,
                                   {}},
                      PlayListCase{"StartNumberAsText",
                                   property("SequenceKey", "key") + "," + property("SequenceJoint", "-") + "," +
                                       property("SequenceStartNo", "1") + "," + property("SequenceEndNo", 5),
                                   kKeyTimelines,
                                   {}},
                      PlayListCase{"EmptyJoint", properties("key", "loop", "", 1, 5), kKeyTimelines, {}},
                      PlayListCase{"NoProperties", "", kKeyTimelines, {}}),
    [](const auto& info) { return std::string(info.param.label); });

// ---- stepping -----------------------------------------------------------------------------------

TEST_F(QOXCCBPreviewContentsTest, PositionsInAListNeverCompareItsLastEntry)
{
    const Names list = {"a", "b", "finish"};
    // The last index is the size less one but never below 0, so an empty list and a list of one
    // entry give the same answer.
    EXPECT_EQ(QOXCCBPreviewContents::getLastIndex({}), 0);
    EXPECT_EQ(QOXCCBPreviewContents::getLastIndex({"finish"}), 0);
    EXPECT_EQ(QOXCCBPreviewContents::getLastIndex(list), 2);
    EXPECT_EQ(QOXCCBPreviewContents::getIndex(list, "b"), 1);
    EXPECT_EQ(QOXCCBPreviewContents::getIndex(list, "finish"), 2);
    // A name that is not in the list gets the last index, just as "finish" does, so the result
    // alone does not tell whether the name was found. Of equal names the first counts.
    EXPECT_EQ(QOXCCBPreviewContents::getIndex(list, "elsewhere"), 2);
    EXPECT_EQ(QOXCCBPreviewContents::getIndex({"a", "a"}, "a"), 0);
    EXPECT_EQ(QOXCCBPreviewContents::getIndex({}, "a"), 0);
}

struct ForwardCase {
    const char* label;
    std::string running;
    std::string runsNext;
};

class ForwardTest : public QOXCCBPreviewContentsTest, public ::testing::WithParamInterface<ForwardCase> {};

TEST_P(ForwardTest, RunsThePlayListEntryBehindTheRunningTimeline)
{
    QOXCCBPreviewContents* contents = show("steps.ccbi");
    ASSERT_NE(contents, nullptr);
    // The jump puts the wanted timeline in place, whatever the file started with on its own;
    // forward() then has to find its position by name.
    contents->jump(GetParam().running);
    _driver.stepFrames(1);
    contents->forward();
    EXPECT_EQ(contents->getPlayingTimelineName(), GetParam().runsNext);
}

// The last entry has no successor, so "finish" stays. A timeline outside the list is treated as
// standing at the last position as well, which is why "other" goes on running and does not change
// to "finish".
INSTANTIATE_TEST_SUITE_P(Cases, ForwardTest,
                         ::testing::Values(ForwardCase{"Step1", "step_1", "step_1_wait"},
                                           ForwardCase{"Waiting1", "step_1_wait", "step_2"},
                                           ForwardCase{"Step2", "step_2", "step_2_wait"},
                                           ForwardCase{"SecondToLast", "step_2_wait", "finish"},
                                           ForwardCase{"Finish", "finish", "finish"},
                                           ForwardCase{"NotInTheList", "other", "other"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(QOXCCBPreviewContentsTest, WithoutPlayListForwardDoesNothingWhileJumpAndFinishWork)
{
    // Without Sequence properties there is no play list, although the file does have timelines.
    // That separates forward(), which needs the list, from jump() and finish(), which go by the
    // name of a timeline.
    write("free.ccbi", contentsFile("", {"a", "finish"}));
    QOXCCBPreviewContents* contents = show("free.ccbi");
    ASSERT_NE(contents, nullptr);
    contents->jump("a");
    contents->forward();
    EXPECT_EQ(contents->getPlayingTimelineName(), "a");
    contents->jump("");
    EXPECT_EQ(contents->getPlayingTimelineName(), "a");
    contents->finish();
    EXPECT_EQ(contents->getPlayingTimelineName(), "finish");
}

// ---- buttons ------------------------------------------------------------------------------------

TEST_F(QOXCCBPreviewContentsTest, ButtonsStepJumpAndFinishWithTheirSounds)
{
    QOXCCBPreviewContents* contents = show("steps.ccbi");
    ASSERT_NE(contents, nullptr);
    // The buttons' own properties stay with the buttons.
    EXPECT_EQ(contents->getStringProperty("Timeline", "(none)"), "(none)");
    EXPECT_EQ(contents->getPlayingTimelineName(), "step_1");

    // The taps build on each other: each starts from the timeline the one before has left, and the
    // sound counts are running totals. Changing their order changes the expected values below.
    tap(button(contents, 1));
    EXPECT_EQ(contents->getPlayingTimelineName(), "step_1_wait");
    EXPECT_EQ(effectsPlayed(kClick), 1);

    // An image item with a "Timeline" plays its own sound.
    tap(button(contents, 2));
    EXPECT_EQ(contents->getPlayingTimelineName(), "step_2");
    EXPECT_EQ(effectsPlayed("sounds/se/jump.mp3"), 1);
    // The total is 2, one click and one jump sound, so the image item did not play the click as
    // well.
    EXPECT_EQ(effectsPlayed(), 2);

    // An empty "SEPath" is silent and no "Timeline" runs nothing; a plain item carries no
    // properties, so its jump does nothing at all.
    tap(button(contents, 3));
    tap(button(contents, 5));
    EXPECT_EQ(contents->getPlayingTimelineName(), "step_2");
    EXPECT_EQ(effectsPlayed(), 2);

    // The control button steps as the menu item does.
    tap(button(contents, 6));
    EXPECT_EQ(contents->getPlayingTimelineName(), "step_2_wait");
    EXPECT_EQ(effectsPlayed(kClick), 2);

    // Goes straight to the end of the list; the click has now sounded for the buttons 1, 6 and 4.
    tap(button(contents, 4));
    EXPECT_EQ(contents->getPlayingTimelineName(), "finish");
    EXPECT_EQ(effectsPlayed(kClick), 3);
}

TEST_F(QOXCCBPreviewContentsTest, SendersThatAreNoButtonsChangeNothingAndPlayNothing)
{
    QOXCCBPreviewContents* contents = show("steps.ccbi");
    ASSERT_NE(contents, nullptr);
    // A plain node is a valid object but neither a menu item nor a control button. As a sender it
    // must be turned away before a timeline or a sound is started, and so must null.
    engine::Node* node = engine::Node::create();
    contents->forward(node);
    contents->finish(node);
    contents->jump(node);
    contents->forward(nullptr);
    EXPECT_EQ(contents->getPlayingTimelineName(), "step_1");
    EXPECT_EQ(effectsPlayed(), 0);
}

TEST_F(QOXCCBPreviewContentsTest, SelectorsAnswerOnlyForTheContentsItself)
{
    QOXCCBPreviewContents* contents = show("steps.ccbi");
    ASSERT_NE(contents, nullptr);
    for (const char* name : {"forward", "jump", "finish"}) {
        // Both resolvers know the same three names, so a menu item and a control button in a
        // layout file can use the same actions.
        EXPECT_TRUE(contents->onResolveMenuItemSelector(contents, name)) << name;
        EXPECT_TRUE(contents->onResolveControlSelector(contents, name)) << name;
        // The same name with another target is refused, so a file cannot bind these actions
        // through a different node.
        EXPECT_FALSE(contents->onResolveMenuItemSelector(_scene, name)) << name;
    }
    EXPECT_FALSE(contents->onResolveMenuItemSelector(contents, "back"));
    // A property that belongs to another node is not taken, and the return value says so; the next
    // path stays as it was.
    EXPECT_FALSE(contents->onAssignCustomProperty(_scene, "NextPath", engine::Value("x.ccbi")));
    EXPECT_EQ(contents->getNextPath(), "");
}

// ---- completion ---------------------------------------------------------------------------------

struct CompletionCase {
    const char* label;
    std::string timeline;
    bool ends;
};

class CompletionTest : public QOXCCBPreviewContentsTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(CompletionTest, OnlyATimelineWithoutSuccessorEndsTheContents)
{
    QOXCCBPreviewContents* contents = show("steps.ccbi");
    ASSERT_NE(contents, nullptr);
    ContentsEnds ends;
    // Set before the jump, so that an end reported early would be recorded too.
    contents->setObserver(&ends);
    // Replaces the timeline the file starts by itself, so the end that is reported belongs to the
    // case.
    contents->jump(GetParam().timeline);
    // Every timeline and the waiting loops after the chained ones have run more than once.
    _driver.stepSeconds(3.0);
    // An end is reported once or not at all: further frames after it must not add a second report.
    EXPECT_EQ(ends.ended.size(), GetParam().ends ? 1u : 0u);
    if (GetParam().ends) {
        EXPECT_EQ(ends.ended[0], contents);
        EXPECT_EQ(contents->getLastCompletedSequenceName(), GetParam().timeline);
    }
}

// step_1 goes on into its waiting loop and step_2_wait into itself, so neither comes to an end. A
// timeline chained to an id that the file does not have counts as having no successor: it ends,
// and does not leave the preview waiting for good.
INSTANTIATE_TEST_SUITE_P(Cases, CompletionTest,
                         ::testing::Values(CompletionCase{"ChainedIntoItsLoop", "step_1", false},
                                           CompletionCase{"LoopingOnItself", "step_2_wait", false},
                                           CompletionCase{"Unchained", "other", true},
                                           CompletionCase{"ChainedToAnIdTheFileLacks", "into_missing", true},
                                           CompletionCase{"Finish", "finish", true}),
                         [](const auto& info) { return std::string(info.param.label); });

// ---- properties and reading ---------------------------------------------------------------------

TEST_F(QOXCCBPreviewContentsTest, TheMusicOfTheFileReplacesTheMusicThatPlays)
{
    // Some music has to be playing first, to show that a file without music leaves it alone
    // instead of stopping it.
    KWAudioEngine::sharedInstance()->setBgmChangeFilePath("sounds/bgm/before.mp3");
    KWAudioEngine::sharedInstance()->playSetBgm();
    QOXCCBPreviewContents* silent = show("short.ccbi");
    ASSERT_NE(silent, nullptr);
    silent->playBGM();
    EXPECT_EQ(_audio->musicPath(), "sounds/bgm/before.mp3");

    QOXCCBPreviewContents* withMusic = show("chain_first.ccbi");
    ASSERT_NE(withMusic, nullptr);
    EXPECT_EQ(withMusic->getBGMPath(), "sounds/bgm/first.mp3");
    // Reading the file has only stored the path; the music changes with this call.
    withMusic->playBGM();
    EXPECT_EQ(_audio->musicPath(), "sounds/bgm/first.mp3");
    EXPECT_TRUE(_audio->isMusicLooping());
}

TEST_F(QOXCCBPreviewContentsTest, PropertiesOfAFileWithoutThemHaveTheirDefaults)
{
    QOXCCBPreviewContents* contents = show("short.ccbi");
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->getNextPath(), "");
    EXPECT_EQ(contents->getSequenceKey(), "");
    EXPECT_EQ(contents->getSequenceLoopKey(), "");
    EXPECT_EQ(contents->getSequenceJoint(), "");
    // A missing number reads as -1, which keeps it apart from a start number of 0.
    EXPECT_EQ(contents->getSequenceStartNo(), -1);
    EXPECT_EQ(contents->getSequenceEndNo(), -1);
    EXPECT_TRUE(contents->getPlayList().empty());
}

TEST_F(QOXCCBPreviewContentsTest, FilesThatDoNotGiveAContentsGiveNull)
{
    write("broken.ccbi", "{ not json");
    // Covers a missing file, a readable layout whose root is of another class, and text that is no
    // JSON. Each has to give null and not a half-built contents, since show() adds whatever is not
    // null to the scene.
    for (const char* path : {"no_such_file.ccbi", "plain_layer.ccbi", "broken.ccbi", ""}) {
        EXPECT_EQ(QOXCCBPreviewContents::createFromCcbi(path), nullptr) << path;
    }
    // Failed reads must not leave the loader for this class behind in the shared library.
    EXPECT_FALSE(engine::NodeLoaderLibrary::getInstance()->isRegistered(QOXCCBPreviewContents::kClassName));
}

} // namespace
