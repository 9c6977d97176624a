/*
 * Sends a beginner-mission scene's result request to a loopback server and checks how each kind of
 * reply ends: the alert shown, the scene on stage, and whether the page was built. One table feeds
 * one parameterised test, which sets the route, then the access path, then enters the scene and
 * drains the HTTP client before checking anything. A second test calls the request directly with
 * paths that must not reach the server. The access path is a static member of the scene, so it
 * outlives a test and the fixture clears it.
 */
#include "Classes/EquipMenu/Make/Direction/DirectionSceneTestFixture.h"

#include "BiginnerMission/Direction/BeginnerMissionScene.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Scene/FooterLayer.h"

#include "engine/base/Array.h"
#include "support/AudioRecording.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Fault = server::LoopbackGameServer::Fault;

constexpr const char* kPath = "bmj/result/3";
constexpr const char* kGood =
    R"({"error_cd": 100000, "RESULT_URL": "/beginnermission/index", "CLEAR_NO": 3, "STATE1": true, "STATE2": true,
        "STATE3": true})";

struct WiringCase {
    const char* name;
    // False makes the server close the connection without a reply; body is then unused.
    bool answered;
    const char* body;
    const char* alert;
    int scene; // 0: the beginner-mission scene itself
    // Compared only in rows whose scene is 0, where the entered scene is still the one on stage.
    bool built;
};

const WiringCase kWiring[] = {
    {"Success", true, kGood, "(no alert)", 0, true},
    {"NoAnswer", false, "", "[retry]", 0, false},
    {"AnotherCode", true, R"({"error_cd": 1})", "[contact]", 0, false},
    {"Store", true, R"({"error_cd": 999996})", "DuskHollow[latest]DuskHollow[store]", 0, false},
    {"Maintenance", true, R"({"error_cd": 999998})", "(no alert)", scene_def::SCENE_MAINTENANCE, false},
};

class BeginnerMissionSceneTest : public DirectionSceneTestFixture {
protected:
    void TearDown() override
    {
        // The path is static, so a value left here would carry over into the next test.
        BeginnerMissionScene::_accessUrl.clear();
        DirectionSceneTestFixture::TearDown();
    }
};

class BeginnerMissionWiringTest : public BeginnerMissionSceneTest, public ::testing::WithParamInterface<WiringCase> {};

TEST_P(BeginnerMissionWiringTest, TheReplyEndsWhereTheTableSaysAndTheMusicIsLeftAlone)
{
    const WiringCase& c = GetParam();
    if (c.answered) {
        _server.setRoute(kPath, c.body);
    } else {
        _server.failPath(kPath, Fault::closeWithoutAnswer());
    }
    // Entering the scene sends the request, so the path has to be in place before enter().
    BeginnerMissionScene::_accessUrl = kPath;
    // Music the page before chose to play next stays chosen.
    const std::string waiting = "sounds/bgm/waiting.mp3";
    KWAudioEngine::sharedInstance()->setBgmChangeFilePath(waiting);
    auto* scene = enter<BeginnerMissionScene>(scene_def::SCENE_BEGINNER_MISSION);
    ASSERT_NE(scene, nullptr);
    // The checks below look at the outcome of the reply, so pending requests must finish first.
    engine::HttpClient::getInstance()->drain();
    const std::vector<server::LoopbackGameServer::Request> requests = _server.requests();
    // front() on an empty vector is undefined, hence an assertion that stops the test.
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front().method, "POST");
    EXPECT_EQ(requests.front().path, kPath);
    EXPECT_EQ(requests.front().field("ldata").value_or("(none)"), "blob-1");
    EXPECT_EQ(alertText(), c.alert);
    ASSERT_NE(shownScene(), nullptr);
    EXPECT_EQ(shownScene()->getSceneId(), c.scene != 0 ? c.scene : scene_def::SCENE_BEGINNER_MISSION);
    EXPECT_FALSE(busy());
    if (c.scene == 0) {
        EXPECT_EQ(scene->getData() != nullptr, c.built);
        // Both sides are booleans: the Success row needs a stack holding exactly one layer, while
        // a row with built false also accepts a null stack.
        EXPECT_EQ(scene->getContentsLayerStack() != nullptr && scene->getContentsLayerStack()->count() == 1, c.built);
        EXPECT_EQ(scene->getFooterLayer()->getChildrenCount() > 0, c.built);
    }
    EXPECT_EQ(testsupport::audioCallCount(_audio, "playBackgroundMusic", ""), 0);
    EXPECT_EQ(KWAudioEngine::sharedInstance()->getBgmChangeFilePath(), waiting);
}

INSTANTIATE_TEST_SUITE_P(Table, BeginnerMissionWiringTest, ::testing::ValuesIn(kWiring),
                         [](const ::testing::TestParamInfo<WiringCase>& info) { return std::string(info.param.name); });

TEST_F(BeginnerMissionSceneTest, HostileAccessPathsAreNeverSent)
{
    for (const char* path : {"", "https://evil.example/bmj/result/3", "//evil.example/x", "bmj/../../admin",
                             "javascript:alert(1)"}) {
        SCOPED_TRACE(path);
        BeginnerMissionScene::_accessUrl = path;
        auto* scene = dynamic_cast<BeginnerMissionScene*>(
            SceneManager::sharedManager()->create(scene_def::SCENE_BEGINNER_MISSION));
        ASSERT_NE(scene, nullptr);
        // This scene is not put on stage, so the test holds its own reference across the drain.
        // The check before release() is an EXPECT, which does not return early, so the two calls
        // stay paired.
        scene->retain();
        scene->requestResult();
        engine::HttpClient::getInstance()->drain();
        // Nothing in the loop resets the count, so one path that got through would fail the later
        // rounds too; the first trace printed names it.
        EXPECT_EQ(_server.requestCount(), 0u);
        scene->release();
    }
}

} // namespace
