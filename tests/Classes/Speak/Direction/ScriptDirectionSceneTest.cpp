/*
 * Runs the story scene and the event summary scene through the same checks, since both fetch a
 * script from an access path and build themselves from the reply. A table of scenes is combined
 * with a table of bad replies and one of refused paths; each test sets the scene's static access
 * path and the server's answer, enters the scene and then reads the alert, the shown scene and the
 * request log. Two further tests put a watching subclass in place of the scene, to see how long
 * the reply stays in the static slot.
 */
#include "Classes/Speak/Direction/ScriptSceneTestFixture.h"

#include "Core/Json/KWJSON.h"
#include "Speak/Direction/EventSummaryData.h"
#include "Speak/Direction/SpeakData.h"

#include "engine/base/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using Fault = server::LoopbackGameServer::Fault;

// Both script scenes, each with its own access path and the good reply of the test data.
struct SceneCase {
    const char* name;
    scene_def::SceneId id;
    // Points at the scene class's own static string, so one test body can set the path of either
    // scene. The fixture clears both strings after each test.
    std::string* accessUrl;
    const char* path;
    const char* goodReply;
};

const SceneCase kScenes[] = {
    {"Story", scene_def::SCENE_SPEAK, &SpeakScene::_accessUrl, "speakj/index/5", "story_scene_reply.json"},
    {"Event", scene_def::SCENE_EVENT_SUMMARY, &EventSummaryScene::_accessUrl, "eventopj/index/1",
     "event_scene_reply.json"},
};

// How the server treats the request: a JSON reply through the normal route, a closed connection,
// or a body sent raw so that its Base64 can be broken on purpose.
enum class Answer { Json, NoResponse, Raw };

// The replies that never build the scene.
struct ReplyCase {
    const char* name;
    Answer answer;
    std::string body;
    std::string alert; // "" for none
    int scene;         // 0: the scene entered
};

// The [retry] alert belongs to a missing answer alone; an answer that can't be read, or has no
// known code, gives [contact]. TruncatedBase64 keeps 13 characters: 12 of them decode to the 9
// bytes {"error_c and the one left over is too little for another byte, so neither the encoding
// nor the JSON is whole. The last two rows are well-formed replies whose codes lead to the store
// alert and to the maintenance scene.
const ReplyCase kReplies[] = {
    {"NoResponse", Answer::NoResponse, "", "[retry]", 0},
    {"NotBase64", Answer::Raw, "%%% not base64 %%%", "[contact]", 0},
    {"TruncatedBase64", Answer::Raw, engine::Base64::encode(R"({"error_cd": 100000, "EVENT_ID": 1})").substr(0, 13),
     "[contact]", 0},
    {"BadJson", Answer::Raw, engine::Base64::encode("{\"error_cd\": "), "[contact]", 0},
    {"EmptyObject", Answer::Json, "{}", "[contact]", 0},
    {"NoCode", Answer::Json, R"({"RESULT_URL": "/quest/index"})", "[contact]", 0},
    {"CodeAsText", Answer::Json, R"({"error_cd": "ok"})", "[contact]", 0},
    {"UnknownCode", Answer::Json, R"({"error_cd": 1})", "[contact]", 0},
    {"Store", Answer::Json, R"({"error_cd": 999996})", "DuskHollow[latest]DuskHollow[store]", 0},
    {"Maintenance", Answer::Json, R"({"error_cd": 999998, "message": "down"})", "", scene_def::SCENE_MAINTENANCE},
};

class ScriptDirectionSceneTest : public ScriptSceneTestFixture {
protected:
    // Path and route are both set before the scene is entered, because entering it is what sends
    // the request. The fixture's enterStory() and enterEvent() do the same for one fixed scene
    // each.
    ResultDirectionScene* enterGood(const SceneCase& s)
    {
        *s.accessUrl = s.path;
        _server.setRoute(s.path, testData(s.goodReply));
        return enter(s.id);
    }
};

class ScriptDirectionReplyTest : public ScriptDirectionSceneTest,
                                 public ::testing::WithParamInterface<std::tuple<SceneCase, ReplyCase>> {};

TEST_P(ScriptDirectionReplyTest, EndsWhereTheTableSaysWithNothingBuilt)
{
    const SceneCase& s = std::get<0>(GetParam());
    const ReplyCase& c = std::get<1>(GetParam());
    if (c.answer == Answer::NoResponse) {
        _server.failPath(s.path, Fault::closeWithoutAnswer());
    } else if (c.answer == Answer::Raw) {
        _server.setRawRoute(s.path, c.body, "text/plain");
    } else {
        _server.setRoute(s.path, c.body);
    }
    *s.accessUrl = s.path;
    ResultDirectionScene* scene = enter(s.id);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(alertText(), c.alert.empty() ? "(no alert)" : c.alert);
    ASSERT_NE(shownScene(), nullptr);
    EXPECT_EQ(shownScene()->getSceneId(), c.scene != 0 ? c.scene : s.id);
    EXPECT_FALSE(busy());
    // Both slots are checked whichever scene ran: a bad reply must not stay behind for the next
    // scene that is built.
    EXPECT_EQ(SpeakScene::_json, nullptr);
    EXPECT_EQ(EventSummaryScene::_json, nullptr);
    // The entered scene is examined only where it is still the one shown. In the maintenance row
    // another scene has taken its place, and the test holds no reference that would keep the first
    // one alive.
    if (c.scene == 0) {
        EXPECT_EQ(scene->getRecord(), nullptr);
        EXPECT_TRUE(stackOf(scene).empty());
        EXPECT_TRUE(footerOf(scene).empty());
    }
    if (c.alert == "[contact]") {
        EXPECT_EQ(okCaptionOf(alertOnScreen()), "O K");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ScriptDirectionReplyTest,
                         ::testing::Combine(::testing::ValuesIn(kScenes), ::testing::ValuesIn(kReplies)),
                         [](const ::testing::TestParamInfo<std::tuple<SceneCase, ReplyCase>>& info) {
                             // Joins both row names, as in StoryNoResponse. The names within each
                             // table must differ, since gtest wants every case of a suite to have
                             // its own name.
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

class ScriptDirectionEachSceneTest : public ScriptDirectionSceneTest,
                                     public ::testing::WithParamInterface<SceneCase> {};

TEST_P(ScriptDirectionEachSceneTest, PostsTheAccessPathWithTheLoginBlobFirst)
{
    const SceneCase& s = GetParam();
    ASSERT_NE(enterGood(s), nullptr);
    // Waits for the client to finish, so that a second request still under way would be counted
    // too.
    engine::HttpClient::getInstance()->drain();
    std::vector<server::LoopbackGameServer::Request> requests;
    for (const server::LoopbackGameServer::Request& request : _server.requests()) {
        if (request.path == s.path) {
            requests.push_back(request);
        }
    }
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.front().method, "POST");
    ASSERT_FALSE(requests.front().fields.empty());
    EXPECT_EQ(requests.front().fields.front().first, "ldata");
    EXPECT_EQ(requests.front().field("ldata").value_or("(none)"), "blob-1");
}

TEST_P(ScriptDirectionEachSceneTest, NoReplyOffersARetryThatSendsTheSamePathBehindTheBusyIndicator)
{
    const SceneCase& s = GetParam();
    _server.failPath(s.path, Fault::closeWithoutAnswer());
    *s.accessUrl = s.path;
    ResultDirectionScene* scene = enter(s.id);
    ASSERT_NE(scene, nullptr);
    // The event's good reply may lead on to its result page: the scene is kept to be asked after.
    engine::RefPtr<ResultDirectionScene> kept(scene);
    ASSERT_EQ(alertText(), "[retry]");
    EXPECT_FALSE(busy());
    // Taken as a base instead of demanding exactly 1, since the first failure may have cost more
    // than one attempt. The later counts build on it: with first = 1 and second = 2, the good
    // retry must bring the total to 3.
    const int first = requestsTo(s.path);
    EXPECT_GE(first, 1);
    // Once more without an answer: the retry is offered again, on the same path.
    pressOk();
    EXPECT_TRUE(busy());
    answersArrive();
    EXPECT_EQ(alertText(), "[retry]");
    const int second = requestsTo(s.path);
    EXPECT_GT(second, first);
    // The fault has to go before the retry, or the path would go on closing the connection and the
    // good route would not be reached.
    _server.clearFaults();
    _server.setRoute(s.path, testData(s.goodReply));
    pressOk();
    EXPECT_TRUE(busy());
    answersArrive();
    EXPECT_EQ(requestsTo(s.path), second + 1);
    EXPECT_FALSE(busy());
    // The scene built from the reply (the event's may have led on to its result page already).
    for (engine::Node* child : scene->getChildren()) {
        EXPECT_EQ(dynamic_cast<KWAlertLayer*>(child), nullptr);
    }
}

TEST_P(ScriptDirectionEachSceneTest, TheContactAlertLeadsToTheTitleWithTheDecideSound)
{
    const SceneCase& s = GetParam();
    *s.accessUrl = s.path;
    _server.setRoute(s.path, R"({"error_cd": 0})");
    ASSERT_NE(enter(s.id), nullptr);
    pressOk();
    _driver.stepFrames(3);
    ASSERT_NE(shownScene(), nullptr);
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_TITLE);
    EXPECT_EQ(testsupport::audioCallCount(_audio, "playEffect", ResultDirectionScene::kDecideSound), 1);
}

TEST_P(ScriptDirectionEachSceneTest, TheStoreAlertOpensTheStoreAndTheAttentionScene)
{
    const SceneCase& s = GetParam();
    *s.accessUrl = s.path;
    _server.setRoute(s.path, R"({"error_cd": 999996})");
    ASSERT_NE(enter(s.id), nullptr);
    ASSERT_EQ(alertText(), "DuskHollow[latest]DuskHollow[store]");
    pressOk();
    _driver.stepFrames(3);
    ASSERT_NE(shownScene(), nullptr);
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_ATTENTION);
}

TEST_P(ScriptDirectionEachSceneTest, TheMaintenanceSceneGetsTheReply)
{
    const SceneCase& s = GetParam();
    *s.accessUrl = s.path;
    _server.setRoute(s.path, R"({"error_cd": 999998, "message": "down"})");
    ASSERT_NE(enter(s.id), nullptr);
    // The maintenance scene keeps the reply in a static place, so its text can be read here
    // without a pointer to the scene.
    KWJSON* kept = MaintenanceScene::getDownloadJsonList();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getStringByKey("message", ""), "down");
}

INSTANTIATE_TEST_SUITE_P(Scenes, ScriptDirectionEachSceneTest, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<SceneCase>& info) { return std::string(info.param.name); });

// ---- refused access paths ---------------------------------------------------------------------

struct PathCase {
    const char* name;
    std::string path;
};

// Each row breaks one rule for a path on the game's own server. In LeavesTheRoot the first ".."
// cancels speakj and the second climbs above the root; EncodedClimb is the same path with each dot
// written as %2e, so a check of the plain text alone would miss it. The native form is accepted as
// a RESULT_URL but not as an access path.
const PathCase kRefusedPaths[] = {
    {"Empty", ""},
    {"OtherHost", "https://evil.example/speakj/index/2"},
    {"SchemeRelative", "//evil.example/speakj/index/2"},
    {"UserPart", "user@evil.example/speakj"},
    {"Backslash", "speakj\\index"},
    {"ControlCharacter", std::string("speakj/index\n2")},
    {"LeavesTheRoot", "speakj/../../admin"},
    {"EncodedClimb", "speakj/%2e%2e/%2e%2e/admin"},
    {"Native", "native://story/speakj%2Findex%2F2"},
};

class ScriptDirectionAccessPathTest : public ScriptDirectionSceneTest,
                                      public ::testing::WithParamInterface<std::tuple<SceneCase, PathCase>> {};

TEST_P(ScriptDirectionAccessPathTest, IsNeverSentAndTheContactAlertLeadsToTheTitle)
{
    const SceneCase& s = std::get<0>(GetParam());
    *s.accessUrl = std::get<1>(GetParam()).path;
    ASSERT_NE(enter(s.id), nullptr);
    EXPECT_EQ(alertText(), "[contact]");
    engine::HttpClient::getInstance()->drain();
    // Counts requests on any path, not just the refused one, and does so before OK is pressed, so
    // nothing the title scene may send can mix in.
    EXPECT_EQ(_server.requestCount(), 0u);
    EXPECT_FALSE(busy());
    pressOk();
    _driver.stepFrames(3);
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_TITLE);
}

INSTANTIATE_TEST_SUITE_P(Refused, ScriptDirectionAccessPathTest,
                         ::testing::Combine(::testing::ValuesIn(kScenes), ::testing::ValuesIn(kRefusedPaths)),
                         [](const ::testing::TestParamInfo<std::tuple<SceneCase, PathCase>>& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

// ---- the reply while the scene is built from it ------------------------------------------------

// Looks at the class's reply slot while the scene builds its record, as the record's set-up reads it.
template <typename Scene> class SlotWatchingScene : public Scene {
public:
    KWJSON* seen = nullptr;
    unsigned int referencesSeen = 0;

protected:
    // The base class calls this in the middle of the build, the one moment when the slot can be
    // seen filled. The extra retain keeps the reply alive for the checks afterwards, and the count
    // is read after it, so it includes the test's own reference.
    engine::Ref* createRecord(KWJSON* json) override
    {
        seen = Scene::_json;
        if (seen != nullptr) {
            // Held past the build only by the test.
            seen->retain();
            referencesSeen = seen->getReferenceCount();
        }
        EXPECT_EQ(seen, json);
        return Scene::createRecord(json);
    }
};

// Call it once per scene, after the answer has been handled, because it gives back the reference
// taken in createRecord(). If no reply was seen, the ASSERT returns before anything is
// dereferenced.
template <typename Scene> void expectTheSlotHeldWhileBuildingOnly(Scene* scene)
{
    ASSERT_NE(scene->seen, nullptr);
    // The autoreleased reply, the scene's hold and the test's.
    EXPECT_GE(scene->referencesSeen, 3u);
    EXPECT_EQ(Scene::_json, nullptr);
    // From at least 3 references during the build just the test's own is left, so neither the
    // scene nor the autorelease pool still holds the reply.
    EXPECT_EQ(scene->seen->getReferenceCount(), 1u);
    scene->seen->release();
}

TEST_F(ScriptDirectionSceneTest, TheStoryReplyIsHeldInItsSlotWhileTheStoryIsBuiltAndLetGoAfter)
{
    SpeakScene::_accessUrl = kStoryPath;
    _server.setRoute(kStoryPath, testData("story_scene_reply.json"));
    // Created and run by hand because the fixture's enter functions make the plain scene, not the
    // watching subclass.
    auto* scene = engine::createWithInit<SlotWatchingScene<SpeakScene>>();
    director()->runWithScene(scene);
    answersArrive();
    expectTheSlotHeldWhileBuildingOnly(scene);
    EXPECT_NE(scene->getSpeakData(), nullptr);
}

TEST_F(ScriptDirectionSceneTest, TheEventReplyIsHeldInItsSlotWhileTheOpeningIsBuiltAndLetGoAfter)
{
    EventSummaryScene::_accessUrl = kEventPath;
    _server.setRoute(kEventPath, testData("event_scene_reply.json"));
    auto* scene = engine::createWithInit<SlotWatchingScene<EventSummaryScene>>();
    // The event scene may lead on to its result page while the answer is handled, and the director
    // would then drop it. This reference keeps `seen` readable until the checks are done.
    scene->retain();
    director()->runWithScene(scene);
    answersArrive();
    expectTheSlotHeldWhileBuildingOnly(scene);
    scene->release();
}

} // namespace
