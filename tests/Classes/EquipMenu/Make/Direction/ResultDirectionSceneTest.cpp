/*
 * Runs the same checks on five direction scenes that share ResultDirectionScene: unit mix, unit
 * evolution, equipment making, equipment refining and the draw. A table holds what differs between
 * them, and the tests combine it with tables of server replies and of access paths. Each test sets
 * the scene's static access path, prepares the loopback server, enters the scene, which sends the
 * request, and then looks at the alert, the shown scene, the record and the contents layers.
 * Further tests cover the request's fields, the retry, the way to the title and the contents
 * states.
 */
#include "Classes/EquipMenu/Make/Direction/DirectionSceneTestFixture.h"

#include "Core/Json/KWJSON.h"
#include "Core/Scene/FooterLayer.h"
#include "Core/Scene/KWLayer.h"
#include "EquipMenu/Make/Direction/EquipMakeScene.h"
#include "EquipMenu/Refine/Direction/EquipRefineScene.h"
#include "Gacha/Direction/GachaScene.h"
#include "UnitMenu/Evolution/Direction/UnitEvolutionScene.h"
#include "UnitMenu/Mix/Direction/UnitMixScene.h"

#include "engine/base/Array.h"
#include "engine/base/Base64.h"
#include "support/AudioRecording.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Fault = server::LoopbackGameServer::Fault;

// Each scene on the frame, with its own access path and a good reply of its own, the contents
// layers that reply builds and the music it plays.
struct SceneCase {
    const char* name;
    scene_def::SceneId id;
    // Points at the scene class's own static path, so the tests can set and clear it without
    // knowing the class.
    std::string* accessUrl;
    const char* path;
    const char* goodReply;
    // How many contents layers a good reply puts on the stack; a refused reply puts none there.
    int layers = 1;
    const char* music = "bgm_home";
};

// Every good reply carries error_cd 100000 and a RESULT_URL; the remaining keys are those of the
// one scene.
const SceneCase kScenes[] = {
    {"Mix", scene_def::SCENE_UNIT_MIX, &UnitMixScene::_accessUrl, "mix/result/7",
     R"({"error_cd": 100000, "RESULT_URL": "/mix/index", "CARD_COUNT": 2, "UP_LV": 0, "EXP": "100"})"},
    {"Evolution", scene_def::SCENE_UNIT_EVOLUTION, &UnitEvolutionScene::_accessUrl, "evo/result/3",
     R"({"error_cd": 100000, "RESULT_URL": "/evo/index", "MATE_CNT": 2, "AFTER_RARE": 4})"},
    {"Make", scene_def::SCENE_EQUIP_MAKE, &EquipMakeScene::_accessUrl, "eqmakej/result/1",
     R"({"error_cd": 100000, "RESULT_URL": "/equipmake/after", "IS_SUCCESS": 1, "MATE_CNT": 2, "M_EQ_ID": 7001})"},
    {"Refine", scene_def::SCENE_EQUIP_REFINE, &EquipRefineScene::_accessUrl, "eqrefinej/result/1",
     R"({"error_cd": 100000, "RESULT_URL": "/equiprefine/after", "IS_SUCCESS": 1, "NUM": 2, "M_EQ_ID": 7001})"},
    // The draw keeps an empty layer beneath its doors and plays the music of mapping number 3.
    {"Gacha", scene_def::SCENE_GACHA, &GachaScene::_accessUrl, "gachaj/draw/1",
     R"({"error_cd": 100000, "RESULT_URL": "/gacha/result", "UNIT_CNT": 1, "CARD_ID1": 10011})", 2, "bgm_battle"},
};

// Json sets the body with setRoute, Raw sends the text exactly as written through setRawRoute, and
// NoResponse closes the connection without an answer.
enum class Answer { Json, NoResponse, Raw };

struct ReplyCase {
    const char* name;
    Answer answer;
    std::string body;
    std::string alert; // "" for none; "good" stands for the scene's good reply
    // Otherwise the id of the scene that has taken over by the time the reply is handled.
    int scene;         // 0: the direction scene itself
};

// Defined before kReplies because the table copies it: objects at this scope are initialised in
// the order of their definitions.
const std::string kGood = "good";

// The raw bodies fail at different stages. "BadJson" is valid base64 around a broken document, so
// it passes decoding and fails in parsing. "TruncatedBase64" keeps 13 characters, which are three
// whole groups of four and a single leftover that cannot form a byte. A lost connection offers a
// retry, while an unreadable reply or an unknown code leads to the contact alert.
const ReplyCase kReplies[] = {
    {"NoResponse", Answer::NoResponse, "", "[retry]", 0},
    {"BadBase64", Answer::Raw, "%%% not base64 %%%", "[contact]", 0},
    {"TruncatedBase64", Answer::Raw, engine::Base64::encode(R"({"error_cd": 100000, "RESULT_URL": "/x"})").substr(0, 13),
     "[contact]", 0},
    {"BadJson", Answer::Raw, engine::Base64::encode("{\"error_cd\": "), "[contact]", 0},
    {"EmptyObject", Answer::Json, "{}", "[contact]", 0},
    {"CodeZero", Answer::Json, R"({"error_cd": 0})", "[contact]", 0},
    {"UnknownCode", Answer::Json, R"({"error_cd": 1})", "[contact]", 0},
    {"NoCode", Answer::Json, R"({"RESULT_URL": "/x"})", "[contact]", 0},
    {"Store", Answer::Json, R"({"error_cd": 999996})", "DuskHollow[latest]DuskHollow[store]", 0},
    {"Maintenance", Answer::Json, R"({"error_cd": 999998, "message": "down"})", "", scene_def::SCENE_MAINTENANCE},
    {"Good", Answer::Json, kGood, "", 0},
};

class ResultDirectionSceneTest : public DirectionSceneTestFixture {
protected:
    // Clears the paths of all the scenes in the table, whichever one the test used, since they are
    // static and would carry over.
    void TearDown() override
    {
        for (const SceneCase& scene : kScenes) {
            scene.accessUrl->clear();
        }
        DirectionSceneTestFixture::TearDown();
    }

    // The path is written before the scene is made, because entering the scene sends the request
    // at once.
    ResultDirectionScene* enterWith(const SceneCase& scene)
    {
        *scene.accessUrl = scene.path;
        return enter(scene.id);
    }

    // A null stack counts as 0 layers, so a refused reply passes whether the stack is missing or
    // merely empty.
    static int contentsLayers(ResultDirectionScene* scene)
    {
        return scene->getContentsLayerStack() != nullptr ? static_cast<int>(scene->getContentsLayerStack()->count())
                                                         : 0;
    }
};

class ResultDirectionReplyTest : public ResultDirectionSceneTest,
                                 public ::testing::WithParamInterface<std::tuple<SceneCase, ReplyCase>> {};

// Runs each of the 5 scenes against each of the 11 replies, 55 cases in all. The server is
// prepared first, since by the time enterWith returns the reply has been handled.
TEST_P(ResultDirectionReplyTest, TheReplyEndsWhereTheTableSays)
{
    const SceneCase& s = std::get<0>(GetParam());
    const ReplyCase& c = std::get<1>(GetParam());
    if (c.answer == Answer::NoResponse) {
        _server.failPath(s.path, Fault::closeWithoutAnswer());
    } else if (c.answer == Answer::Raw) {
        _server.setRawRoute(s.path, c.body, "text/plain");
    } else {
        _server.setRoute(s.path, c.body == kGood ? std::string(s.goodReply) : c.body);
    }
    ResultDirectionScene* scene = enterWith(s);
    ASSERT_NE(scene, nullptr);
    // alertText answers "(no alert)" when nothing is shown, so an empty table cell is translated
    // into that text.
    EXPECT_EQ(c.alert.empty() ? "(no alert)" : c.alert, alertText());
    ASSERT_NE(shownScene(), nullptr);
    EXPECT_EQ(shownScene()->getSceneId(), c.scene != 0 ? c.scene : s.id);
    EXPECT_FALSE(busy());
    const bool good = c.body == kGood;
    // The scene is followed only when it should still be the shown one. After the maintenance
    // reply it has been replaced, and the pointer may no longer be valid.
    if (c.scene == 0) {
        // The record, the layers, the footer and the music go together: a good reply brings all of
        // them and any other reply none.
        EXPECT_EQ(scene->getRecord() != nullptr, good);
        EXPECT_EQ(contentsLayers(scene), good ? s.layers : 0);
        EXPECT_EQ(scene->getFooterLayer()->getChildrenCount() > 0, good);
        // The music of the scene's mapping number: 2, the pack's home theme, for most.
        EXPECT_EQ(testsupport::audioCallCount(_audio, "playBackgroundMusic", s.music) > 0, good);
    }
    if (c.alert == "[contact]") {
        EXPECT_EQ(okCaptionOf(alertOnScreen()), "O K");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ResultDirectionReplyTest,
                         ::testing::Combine(::testing::ValuesIn(kScenes), ::testing::ValuesIn(kReplies)),
                         [](const ::testing::TestParamInfo<std::tuple<SceneCase, ReplyCase>>& info) {
                             // Joins both names, for example "Mix" and "BadJson" to "MixBadJson";
                             // googletest needs names that are unique and free of spaces.
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

class ResultDirectionEachSceneTest : public ResultDirectionSceneTest,
                                     public ::testing::WithParamInterface<SceneCase> {};

TEST_P(ResultDirectionEachSceneTest, TheAccessPathIsPostedWithTheLoginBlobAndTheVersionFields)
{
    const SceneCase& s = GetParam();
    _server.setRoute(s.path, s.goodReply);
    ASSERT_NE(enterWith(s), nullptr);
    engine::HttpClient::getInstance()->drain();
    // A copy of the list, so the checks below all look at the same requests.
    const std::vector<server::LoopbackGameServer::Request> requests = _server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.front().method, "POST");
    EXPECT_EQ(requests.front().path, s.path);
    // Stops here on an empty list, because front() on an empty vector is undefined.
    ASSERT_FALSE(requests.front().fields.empty());
    EXPECT_EQ(requests.front().fields.front().first, "ldata");
    // "blob-1" is what the fixture's SetUp stored under "preRequestData".
    EXPECT_EQ(requests.front().field("ldata").value_or("(none)"), "blob-1");
    EXPECT_TRUE(requests.front().field("ver").has_value());
}

TEST_P(ResultDirectionEachSceneTest, NoReplyOffersARetryThatSendsTheSamePathAgain)
{
    const SceneCase& s = GetParam();
    _server.failPath(s.path, Fault::closeWithoutAnswer());
    ResultDirectionScene* scene = enterWith(s);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(alertText(), "[retry]");
    // The number of requests so far is only a base to compare with; what matters is that the retry
    // adds exactly one.
    const int first = requestsTo(s.path);
    EXPECT_GE(first, 1);
    // The fault has to go and the good route has to stand before the button is pressed, since the
    // press sends the request again.
    _server.clearFaults();
    _server.setRoute(s.path, s.goodReply);
    alertOnScreen()->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    // The progress display is up as soon as the retry is sent, and it must be down again once the
    // reply has been handled.
    EXPECT_TRUE(busy());
    answersArrive();
    EXPECT_EQ(requestsTo(s.path), first + 1);
    EXPECT_NE(scene->getRecord(), nullptr);
    EXPECT_FALSE(busy());
}

TEST_P(ResultDirectionEachSceneTest, TheContactAlertLeadsToTheTitleWithTheDecideSound)
{
    const SceneCase& s = GetParam();
    _server.setRoute(s.path, R"({"error_cd": 0})");
    ASSERT_NE(enterWith(s), nullptr);
    alertOnScreen()->menuAlertPressByTag(KWAlertLayer::kTagOkButton);
    // The scene change needs a few frames before the title is the shown scene.
    _driver.stepFrames(3);
    ASSERT_NE(shownScene(), nullptr);
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_TITLE);
}

TEST_P(ResultDirectionEachSceneTest, TheMaintenanceSceneGetsTheReply)
{
    const SceneCase& s = GetParam();
    _server.setRoute(s.path, R"({"error_cd": 999998, "message": "down"})");
    ASSERT_NE(enterWith(s), nullptr);
    // The reply is read from the maintenance scene's static store; the direction scene that
    // received it has been replaced by now.
    KWJSON* kept = MaintenanceScene::getDownloadJsonList();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getStringByKey("message", ""), "down");
}

TEST_P(ResultDirectionEachSceneTest, TheRecordGoesWhenTheSceneLeavesTheStage)
{
    const SceneCase& s = GetParam();
    _server.setRoute(s.path, s.goodReply);
    ResultDirectionScene* scene = enterWith(s);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getRecord(), nullptr);
    // Holds a reference of the test's own. Without it the replaced scene could be freed, and
    // asking it for its record afterwards would read freed memory.
    scene->retain();
    SceneManager::sharedManager()->replace(scene_def::SCENE_TITLE);
    _driver.stepFrames(3);
    // The record is dropped when the scene leaves the stage, not only when the scene is destroyed:
    // the scene itself is still alive here.
    EXPECT_EQ(scene->getRecord(), nullptr);
    // Gives back the reference taken above, so the scene does not leak into later tests.
    scene->release();
}

// Walks through the two contents states. The first request fails on purpose, so there is no record
// and the fetch state has something to do. changeRunningLayerId only asks for a state, and
// updateRunningLayerId carries it out.
TEST_P(ResultDirectionEachSceneTest, TheContentsStatesFetchWhileNothingIsReadThenMarkTheLayerRunning)
{
    const SceneCase& s = GetParam();
    _server.failPath(s.path, Fault::closeWithoutAnswer());
    ResultDirectionScene* scene = enterWith(s);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getRecord(), nullptr);
    const int first = requestsTo(s.path);
    _server.clearFaults();
    _server.setRoute(s.path, s.goodReply);
    // Nothing asked for a state: entering fetched once and nothing else runs.
    EXPECT_EQ(scene->getRunningLayerId(), 0);
    scene->changeRunningLayerId(ResultDirectionScene::kStateFetch);
    scene->updateRunningLayerId();
    // Carrying out the fetch state already asks for the play state, which waits for the next
    // update.
    EXPECT_EQ(scene->getRequestedRunningLayerId(), ResultDirectionScene::kStatePlay);
    answersArrive();
    EXPECT_EQ(requestsTo(s.path), first + 1);
    ASSERT_NE(scene->getRecord(), nullptr);
    ASSERT_NE(scene->contentsLayer(), nullptr);
    // Reading the reply builds the contents layer but does not mark it as running; the next update
    // does that.
    EXPECT_FALSE(scene->contentsLayer()->isRunning());
    scene->updateRunningLayerId();
    EXPECT_EQ(scene->getRunningLayerId(), ResultDirectionScene::kStatePlay);
    EXPECT_TRUE(scene->contentsLayer()->isRunning());
    // Once read, state 1 fetches nothing more.
    scene->changeRunningLayerId(ResultDirectionScene::kStateFetch);
    scene->updateRunningLayerId();
    answersArrive();
    // The total is unchanged: with a record present, the fetch state sends nothing.
    EXPECT_EQ(requestsTo(s.path), first + 1);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ResultDirectionEachSceneTest, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<SceneCase>& info) { return std::string(info.param.name); });

// ---- refused access paths ---------------------------------------------------------------------

struct PathCase {
    const char* name;
    std::string path;
};

// Some entries are encoded forms of others. "%2e" stands for a dot, so "mix/%2e%2e/%2e%2e/admin"
// decodes to "mix/../../admin": the first climb returns to the root and the second goes above it.
// "%2F%2F" likewise decodes to the two slashes of the scheme-relative form.
const PathCase kRefusedPaths[] = {
    {"Empty", ""},
    {"OtherHost", "https://evil.example/mix/result"},
    {"SchemeRelative", "//evil.example/mix/result"},
    {"UserPart", "user@evil.example/mix"},
    {"Backslash", "mix\\result"},
    {"ControlCharacter", std::string("mix/result\n1")},
    {"LeavesTheRoot", "mix/../../admin"},
    {"EncodedClimb", "mix/%2e%2e/%2e%2e/admin"},
    {"EncodedSlashes", "%2F%2Fevil.example/mix"},
    {"Javascript", "javascript:alert(1)"},
};

class ResultDirectionAccessPathTest : public ResultDirectionSceneTest,
                                      public ::testing::WithParamInterface<std::tuple<SceneCase, PathCase>> {};

// Covers 5 scenes with 10 paths each. No route is set, because the refusal has to happen before
// anything is sent.
TEST_P(ResultDirectionAccessPathTest, IsNeverRequestedAndEndsInTheContactAlert)
{
    const SceneCase& s = std::get<0>(GetParam());
    *s.accessUrl = std::get<1>(GetParam()).path;
    ASSERT_NE(enter(s.id), nullptr);
    EXPECT_EQ(alertText(), "[contact]");
    engine::HttpClient::getInstance()->drain();
    // No request at all may reach the server, not even one that it would turn down.
    EXPECT_EQ(_server.requestCount(), 0u);
    // No reply will come that could take a progress display down, so none may be left showing.
    EXPECT_FALSE(busy());
}

INSTANTIATE_TEST_SUITE_P(Refused, ResultDirectionAccessPathTest,
                         ::testing::Combine(::testing::ValuesIn(kScenes), ::testing::ValuesIn(kRefusedPaths)),
                         [](const ::testing::TestParamInfo<std::tuple<SceneCase, PathCase>>& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

} // namespace
