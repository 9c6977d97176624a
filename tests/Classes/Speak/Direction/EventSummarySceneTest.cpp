/*
 * Enters the event summary scene with scripted server replies and checks where each one leads: the
 * opening layout under its mask, the web scene, a native action or the contact alert. The tests
 * that play the opening first probe whether a layout loads and skip without one; the others use
 * replies that build no layout. Replies go in through enterEvent(), which sets the static access
 * path and the server route before the scene starts. The outcome is then read from the scene, the
 * request log and the recorded audio calls.
 */
#include "Classes/Speak/Direction/ScriptSceneTestFixture.h"

#include "Speak/Direction/EventSummaryData.h"
#include "Speak/Direction/EventSummaryLayer.h"
#include "Speak/Direction/EventSummaryMaskLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kEventMusic = "sounds/bgm/bgm_event.mp3";

class EventSummarySceneTest : public ScriptSceneTestFixture {
protected:
    // Makes the file of a music in the test's own pack folder, so the scene finds it.
    void provideMusic(const std::string& file)
    {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        // The folder comes first because the file is written straight into it. Only sounds/bgm is
        // made, so `file` has to lie there. A failed ASSERT returns from this helper alone; the
        // calling test runs on.
        ASSERT_TRUE(files->createDirectory(_dir.file("pack/sounds/bgm")));
        ASSERT_TRUE(files->writeStringToFile("ID3", _dir.file("pack/" + file)));
    }

    static bool eventLayoutLoads()
    {
        // The RefPtr holds the probe layer for this one expression and then lets it go; what
        // counts is whether creation gave a layer or null. Event 1 is the id the good reply
        // carries.
        return engine::RefPtr<EventSummaryLayer>(EventSummaryLayer::createFromCcbiWithEventId(1)).get() != nullptr;
    }
};

TEST_F(EventSummarySceneTest, TheMaskLayerLoadsFromItsLayout)
{
    EventSummaryMaskLayer* mask = EventSummaryMaskLayer::createFromCcbi();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getDumpClassName(), "EventSummaryMaskLayer");
    EXPECT_GT(mask->getChildrenCount(), 0u);
}

TEST_F(EventSummarySceneTest, AnEventWithALayoutPlaysItUnderTheMaskWithItsMusic)
{
    if (!eventLayoutLoads()) {
        GTEST_SKIP() << "no layout of event 1 loads yet";
    }
    EventSummaryScene* scene = enterEvent(testData("event_scene_reply.json"));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(alertText(), "(no alert)");
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_EVENT_SUMMARY);
    EXPECT_EQ(EventSummaryScene::running(), scene);
    ASSERT_NE(scene->getData(), nullptr);
    EXPECT_EQ(scene->getData()->getEventId(), 1);
    EXPECT_EQ(stackOf(scene), std::vector<std::string>{"EventSummaryLayer"});
    EXPECT_EQ(footerOf(scene), std::vector<std::string>{"EventSummaryMaskLayer"});
    EXPECT_FALSE(busy());
    // The static reply slot is filled only while the scene is built from the reply, so it has to
    // be null again by now.
    EXPECT_EQ(EventSummaryScene::_json, nullptr);
    EXPECT_EQ(musicPlays(kEventMusic), 1);
}

TEST_F(EventSummarySceneTest, ThePhaseHookAfterTheReplyBuildsNothingAgainAndMarksTheLayerRunning)
{
    if (!eventLayoutLoads()) {
        GTEST_SKIP() << "no layout of event 1 loads yet";
    }
    EventSummaryScene* scene = enterEvent(testData("event_scene_reply.json"));
    ASSERT_NE(scene, nullptr);
    EventSummaryData* data = scene->getData();
    ASSERT_NE(data, nullptr);
    // Puts the scene back into its fetch state by hand, although the reply has already been
    // handled. The update that follows must not ask the server again: the request count stays at 1
    // and the data is the same object as before.
    scene->changeRunningLayerId(ResultDirectionScene::kStateFetch);
    scene->updateRunningLayerId();
    answersArrive();
    EXPECT_EQ(requestsTo(kEventPath), 1);
    EXPECT_EQ(scene->getData(), data);
    EXPECT_EQ(stackOf(scene).size(), 1u);
    scene->updateRunningLayerId();
    ASSERT_NE(scene->contentsLayer(), nullptr);
    EXPECT_TRUE(scene->contentsLayer()->isRunning());
}

// ---- scripts that lead straight on -------------------------------------------------------------

struct LeaveCase {
    const char* name;
    const char* reply;
    const char* resultPath;
};

// The expected path has no leading slash: "/quest/index" is asked for as "quest/index".
// EventIdMinusOne names no RESULT_URL, and its way out is then mypage/index. Event 9999 leaves
// like a reply without an event, because no layout loads for it.
const LeaveCase kLeaving[] = {
    {"NoEventId", R"({"error_cd": 100000, "RESULT_URL": "/quest/index"})", "quest/index"},
    {"EventIdMinusOne", R"({"error_cd": 100000, "EVENT_ID": -1})", "mypage/index"},
    {"NoLayoutForTheEvent", R"({"error_cd": 100000, "EVENT_ID": 9999, "RESULT_URL": "/quest/index"})", "quest/index"},
};

class EventSummaryLeaveTest : public EventSummarySceneTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(EventSummaryLeaveTest, FollowsTheResultUrlInTheWebSceneAndStillStartsTheMusic)
{
    const LeaveCase& c = GetParam();
    EventSummaryScene* scene = enterEvent(c.reply);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(leftFor(c.resultPath));
    EXPECT_FALSE(busy());
    EXPECT_EQ(musicPlays(kEventMusic), 1);
}

INSTANTIATE_TEST_SUITE_P(Scripts, EventSummaryLeaveTest, ::testing::ValuesIn(kLeaving),
                         [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

TEST_F(EventSummarySceneTest, AMissingLayoutIsLogged)
{
    ASSERT_NE(enterEvent(R"({"error_cd": 100000, "EVENT_ID": 9999})"), nullptr);
    EXPECT_TRUE(_log->contains("no opening layout loads for event 9999"));
}

TEST_F(EventSummarySceneTest, ANativeResultUrlRunsItsAction)
{
    // The story scene sends a request of its own, so its answer must be in place before the event
    // scene runs. The slashes in the native URL are escaped: speakj%2Findex%2F1 stands for this
    // speakj/index/1.
    _server.setRoute("speakj/index/1", testData("story_scene_reply.json"));
    ASSERT_NE(enterEvent(R"({"error_cd": 100000, "RESULT_URL": "native://story/speakj%2Findex%2F1"})"), nullptr);
    ASSERT_TRUE(
        _driver.stepUntil([&] { return requestsTo("speakj/index/1") > 0; }, 6000, std::chrono::milliseconds(10000)));
    EXPECT_EQ(SpeakScene::_accessUrl, "speakj/index/1");
    _driver.stepFrames(3);
    ASSERT_NE(shownScene(), nullptr);
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_SPEAK);
}

struct RefusedCase {
    const char* name;
    const char* url;
};

const RefusedCase kRefused[] = {
    {"OtherHost", "https://evil.example/mypage/index"},
    {"ResettingAction", "native://init/"},
    {"Script", "javascript:alert(1)"},
};

class EventSummaryRefusedUrlTest : public EventSummarySceneTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(EventSummaryRefusedUrlTest, StaysWithTheContactAlertAndTheMusic)
{
    // The URL is pasted between the quotes as it is, so a row may hold nothing that JSON needs
    // escaped, such as a quote or a backslash.
    const std::string reply = std::string(R"({"error_cd": 100000, "RESULT_URL": ")") + GetParam().url + "\"}";
    ASSERT_NE(enterEvent(reply), nullptr);
    _driver.stepFrames(3);
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_EVENT_SUMMARY);
    EXPECT_EQ(alertText(), "[contact]");
    EXPECT_EQ(okCaptionOf(alertOnScreen()), "O K");
    EXPECT_FALSE(busy());
    EXPECT_EQ(musicPlays(kEventMusic), 1);
    // A refused URL is not swapped for mypage/index, the page used when a reply names no
    // RESULT_URL.
    EXPECT_EQ(requestsTo("mypage/index"), 0);
}

INSTANTIATE_TEST_SUITE_P(Urls, EventSummaryRefusedUrlTest, ::testing::ValuesIn(kRefused),
                         [](const ::testing::TestParamInfo<RefusedCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- the music ----------------------------------------------------------------------------------

struct MusicCase {
    const char* name;
    const char* bgm;      // the BGM_NO member, "" for none
    const char* provided; // a music file the pack holds, null for none
    const char* played;
};

const MusicCase kMusic[] = {
    {"Absent", "", nullptr, kEventMusic},
    {"MappedFileExists", R"("BGM_NO": 3, )", "sounds/bgm/bgm_battle.mp3", "sounds/bgm/bgm_battle.mp3"},
    {"MappedFileMissing", R"("BGM_NO": 3, )", nullptr, kEventMusic},
    {"NotMapped", R"("BGM_NO": 555, )", nullptr, kEventMusic},
    {"Negative", R"("BGM_NO": -1, )", nullptr, kEventMusic},
};

class EventSummaryMusicTest : public EventSummarySceneTest, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(EventSummaryMusicTest, PlaysTheScriptsMusicWhenItsFileExistsElseTheEventTheme)
{
    const MusicCase& c = GetParam();
    if (c.provided != nullptr) {
        provideMusic(c.provided);
    }
    // Each fragment brings its own trailing comma, so it fits right after the brace: {"BGM_NO": 3,
    // "error_cd": 100000, "EVENT_ID": -1}. Event -1 needs no layout, so these cases run without
    // one.
    const std::string reply = std::string("{") + c.bgm + R"("error_cd": 100000, "EVENT_ID": -1})";
    ASSERT_NE(enterEvent(reply), nullptr);
    EXPECT_EQ(musicPlays(c.played), 1);
    // Compares the text, not the pointers. Where the theme is expected, the battle music must not
    // have been started before or after it.
    if (std::string(c.played) == kEventMusic) {
        EXPECT_EQ(musicPlays("bgm_battle"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, EventSummaryMusicTest, ::testing::ValuesIn(kMusic),
                         [](const ::testing::TestParamInfo<MusicCase>& info) { return std::string(info.param.name); });

} // namespace
