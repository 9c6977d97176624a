/*
 * Enters the story scene with prepared server replies and checks what it builds: the layer stack,
 * the footer, the alert and the number of requests sent. enterStory hands back the scene, and
 * later steps either press the alert's button, move the phase on by hand or replace the scene.
 * Empty scripts come from a table in which the expected page, or its absence, picks the branch the
 * test follows. Where a scene or its script is read after the scene was left, a RefPtr holds it,
 * because the scene manager's own references are gone by then.
 */
#include "Classes/Speak/Direction/ScriptSceneTestFixture.h"

#include "Core/Json/KWJSON.h"
#include "Speak/Direction/SpeakData.h"
#include "Speak/Direction/SpeakLayer.h"
#include "Speak/Direction/SpeakMaskLayer.h"

#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SpeakSceneTest : public ScriptSceneTestFixture {};

TEST_F(SpeakSceneTest, AGoodReplyPutsThePlayerOnTheStackAndTheMaskOnTheFooterWithoutMusic)
{
    SpeakScene* scene = enterStory(testData("story_scene_reply.json"));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(alertText(), "(no alert)");
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_SPEAK);
    EXPECT_EQ(SpeakScene::running(), scene);
    SpeakData* data = scene->getSpeakData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->getTitleText(), "A Walk at Dusk");
    EXPECT_EQ(data->getRecordCount(), 2);
    // Comparing with a whole one-element list also fails if a second layer sits on the stack,
    // which a search for the name would miss.
    EXPECT_EQ(stackOf(scene), std::vector<std::string>{"SpeakLayer"});
    ASSERT_NE(scene->getSpeakLayer(), nullptr);
    EXPECT_EQ(scene->getSpeakLayer(), scene->contentsLayer());
    EXPECT_EQ(footerOf(scene), std::vector<std::string>{"SpeakMaskLayer"});
    EXPECT_FALSE(busy());
    // The static reply is null again once the stage stands, so nothing of this reply is left there
    // for the next scene to pick up.
    EXPECT_EQ(SpeakScene::_json, nullptr);
    // The scene starts no music of its own: the one theme playing is the first message's, which the
    // player starts.
    EXPECT_EQ(testsupport::audioCalls(_audio, "playBackgroundMusic").size(), 1u);
    // Read with the count above: one call in total, and it is this theme. A second start of the
    // same or another theme breaks one of the two checks.
    EXPECT_EQ(testsupport::audioCallCount(_audio, "playBackgroundMusic", "sounds/bgm/bgm_event.mp3"), 1);
}

// Leaving MESSAGE_NUM out is not the same as sending 0: the missing key falls back to
// kDefaultSpeakNum messages and plays, while an explicit 0 is refused in the empty-script cases
// below.
TEST_F(SpeakSceneTest, AReplyOfTheCodeAloneBuildsTheDefaultThirtyMessages)
{
    SpeakScene* scene = enterStory(R"({"error_cd": 100000})");
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getSpeakData(), nullptr);
    EXPECT_EQ(scene->getSpeakData()->getRecordCount(), SpeakData::kDefaultSpeakNum);
    EXPECT_EQ(stackOf(scene), std::vector<std::string>{"SpeakLayer"});
}

TEST_F(SpeakSceneTest, TheTalkIndexIsThePlayersAndZeroWithoutOne)
{
    SpeakScene* scene = enterStory(testData("story_scene_reply.json"));
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getSpeakLayer(), nullptr);
    // The scene answers with the player's index, so the value set here must come back through the
    // scene. 1 is the last index of this two-message script.
    scene->getSpeakLayer()->setTalkIndex(1);
    EXPECT_EQ(scene->getTalkIndex(), 1);
    // With the pointer cleared the getter has to answer 0 instead of reaching through null.
    scene->setSpeakLayer(nullptr);
    EXPECT_EQ(scene->getTalkIndex(), 0);
}

// ---- a script without messages ----------------------------------------------------------------

struct EmptyCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    const char* reply;
    const char* resultPath; // the page the alert's button opens; null: refused
};

// Counts of 0 and below are both empty. The first row shows the leading slash being dropped
// ("/quest/index" opens "quest/index"), the second that a reply without RESULT_URL leads to
// "mypage/index". The last two carry links that must not be followed.
const EmptyCase kEmptyScripts[] = {
    {"CountZero", R"({"error_cd": 100000, "MESSAGE_NUM": 0, "RESULT_URL": "/quest/index", "BODY1": "unread"})",
     "quest/index"},
    {"CountNegative", R"({"error_cd": 100000, "MESSAGE_NUM": -4})", "mypage/index"},
    {"RefusedResultUrl", R"({"error_cd": 100000, "MESSAGE_NUM": 0, "RESULT_URL": "https://evil.example/x"})", nullptr},
    {"RefusedNativeAction", R"({"error_cd": 100000, "MESSAGE_NUM": 0, "RESULT_URL": "native://init/"})", nullptr},
};

class SpeakSceneEmptyScriptTest : public SpeakSceneTest, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(SpeakSceneEmptyScriptTest, IsRefusedWithOneAlertWhoseButtonFollowsTheResultUrl)
{
    const EmptyCase& c = GetParam();
    SpeakScene* scene = enterStory(c.reply);
    ASSERT_NE(scene, nullptr);
    // Pressing the button can replace the scene, so the test keeps its own reference to it.
    engine::RefPtr<SpeakScene> kept(scene);
    EXPECT_EQ(alertText(), "[contact]");
    EXPECT_EQ(okCaptionOf(alertOnScreen()), "O K");
    // The scene is entered but nothing of the stage is built: no player on the stack and no mask
    // on the footer.
    EXPECT_TRUE(stackOf(scene).empty());
    EXPECT_EQ(scene->getSpeakLayer(), nullptr);
    EXPECT_TRUE(footerOf(scene).empty());
    EXPECT_FALSE(busy());
    pressOk();
    // A followed link ends the test here, since the scene has been left. The rest applies to rows
    // with a null path.
    if (c.resultPath != nullptr) {
        EXPECT_TRUE(leftFor(c.resultPath));
        return;
    }
    // A link that may not be followed stays here with the contact alert, which leads to the title.
    _driver.stepFrames(3);
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_SPEAK);
    EXPECT_EQ(alertText(), "[contact]");
    EXPECT_TRUE(_log->contains("refused a result link"));
    pressOk();
    _driver.stepFrames(3);
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_TITLE);
}

// The generator names each run after its row, for example
// Scripts/SpeakSceneEmptyScriptTest.IsRefusedWithOneAlertWhoseButtonFollowsTheResultUrl/CountZero,
// so a single case can be filtered.
INSTANTIATE_TEST_SUITE_P(Scripts, SpeakSceneEmptyScriptTest, ::testing::ValuesIn(kEmptyScripts),
                         [](const ::testing::TestParamInfo<EmptyCase>& info) { return std::string(info.param.name); });

TEST_F(SpeakSceneTest, ANativeResultUrlOfAnEmptyScriptRunsItsAction)
{
    // The slashes of the inner path are percent-encoded: "eventopj%2Findex%2F1" stands for
    // "eventopj/index/1". That keeps the path one argument of the native action.
    SpeakScene* scene =
        enterStory(R"({"error_cd": 100000, "MESSAGE_NUM": 0, "RESULT_URL": "native://eventop/eventopj%2Findex%2F1"})");
    ASSERT_NE(scene, nullptr);
    // The route must be in place before the button is pressed, because the press is what sets off
    // the request.
    _server.setRoute(kEventPath, testData("event_scene_reply.json"));
    pressOk();
    ASSERT_TRUE(_driver.stepUntil([&] { return requestsTo(kEventPath) > 0; }, 6000, std::chrono::milliseconds(10000)));
    EXPECT_EQ(EventSummaryScene::_accessUrl, kEventPath);
}

// ---- the phase hook ---------------------------------------------------------------------------

TEST_F(SpeakSceneTest, ThePhaseHookAfterTheReplyBuildsNothingAgainAndMarksThePlayerRunning)
{
    // Entering already fetched and built the stage, so going back to the fetch phase has to
    // recognise the script it holds and move straight on to play.
    SpeakScene* scene = enterStory(testData("story_scene_reply.json"));
    ASSERT_NE(scene, nullptr);
    SpeakData* data = scene->getSpeakData();
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(requestsTo(kStoryPath), 1);
    // changeRunningLayerId only asks for a phase; updateRunningLayerId carries it out. One update
    // therefore handles the fetch phase and leaves play requested, and it takes a second update to
    // make play current.
    scene->changeRunningLayerId(ResultDirectionScene::kStateFetch);
    scene->updateRunningLayerId();
    EXPECT_EQ(scene->getRequestedRunningLayerId(), ResultDirectionScene::kStatePlay);
    // Gives a wrongly sent second request time to arrive, so the unchanged count below means
    // something.
    answersArrive();
    EXPECT_EQ(requestsTo(kStoryPath), 1);
    // The same address shows that the script was kept, not rebuilt with equal contents.
    EXPECT_EQ(scene->getSpeakData(), data);
    EXPECT_EQ(stackOf(scene), std::vector<std::string>{"SpeakLayer"});
    EXPECT_EQ(footerOf(scene).size(), 1u);
    ASSERT_NE(scene->getSpeakLayer(), nullptr);
    // Play is requested but not current yet, so the player must still stand idle.
    EXPECT_FALSE(scene->getSpeakLayer()->isRunning());
    scene->updateRunningLayerId();
    EXPECT_EQ(scene->getRunningLayerId(), ResultDirectionScene::kStatePlay);
    EXPECT_TRUE(scene->getSpeakLayer()->isRunning());
}

TEST_F(SpeakSceneTest, ThePhaseHookBeforeAnyReplyFetchesWithoutTheBusyIndicator)
{
    // The connection closes without an answer, so the scene is entered but has no script and no
    // player.
    _server.failPath(kStoryPath, server::LoopbackGameServer::Fault::closeWithoutAnswer());
    SpeakScene* scene = enterStory("{}");
    ASSERT_NE(scene, nullptr);
    // Taken as a baseline, so the check below counts just the request the phase hook adds.
    const int first = requestsTo(kStoryPath);
    // The fault has to be lifted and a good reply set before the hook runs, or its fetch would
    // fail like the first one.
    _server.clearFaults();
    _server.setRoute(kStoryPath, testData("story_scene_reply.json"));
    scene->changeRunningLayerId(ResultDirectionScene::kStateFetch);
    scene->updateRunningLayerId();
    answersArrive();
    EXPECT_EQ(requestsTo(kStoryPath), first + 1);
    EXPECT_NE(scene->getSpeakData(), nullptr);
    EXPECT_EQ(stackOf(scene), std::vector<std::string>{"SpeakLayer"});
}

// ---- the script's lifetime --------------------------------------------------------------------

// Notes what the story scene still holds when this child leaves the stage.
class ExitWitness : public engine::Node {
public:
    ENGINE_CREATE_FUNC(ExitWitness)

    SpeakScene* scene = nullptr;
    // A plain pointer for comparing addresses; it adds no reference and so leaves the count under
    // test alone.
    SpeakData* dataAtExit = nullptr;
    bool exited = false;

    void onExit() override
    {
        exited = true;
        // Read during the exit itself, because the scene may already have let go of the script by
        // the time the test looks again.
        dataAtExit = scene != nullptr ? scene->getSpeakData() : nullptr;
        engine::Node::onExit();
    }
};

TEST_F(SpeakSceneTest, TheScriptIsReleasedAfterTheChildrenLeftAndThePointersAreCleared)
{
    SpeakScene* scene = enterStory(testData("story_scene_reply.json"));
    ASSERT_NE(scene, nullptr);
    engine::RefPtr<SpeakScene> kept(scene);
    // Keeps the script alive past the scene's release; without it the last count could not be
    // read.
    engine::RefPtr<SpeakData> data(scene->getSpeakData());
    ASSERT_NE(data.get(), nullptr);
    // The scene's own reference and the test's.
    EXPECT_EQ(data->getReferenceCount(), 2u);
    ExitWitness* witness = ExitWitness::create();
    witness->scene = scene;
    // The witness leaves with the scene, and its notes are read afterwards.
    engine::RefPtr<ExitWitness> keptWitness(witness);
    scene->addChild(witness);
    SceneManager::sharedManager()->replace(scene_def::SCENE_TITLE);
    ASSERT_TRUE(_driver.stepUntil([&] { return witness->exited; }, 600));
    // The order matters: a child that is leaving can still read the script, and the scene drops it
    // after that. The count then falls from 2 to 1, the test's own reference.
    EXPECT_EQ(witness->dataAtExit, data.get());
    EXPECT_EQ(scene->getSpeakData(), nullptr);
    EXPECT_EQ(scene->getSpeakLayer(), nullptr);
    EXPECT_EQ(scene->getTalkIndex(), 0);
    EXPECT_EQ(data->getReferenceCount(), 1u);
}

TEST_F(SpeakSceneTest, AScriptSetBeforeEnteringIsPlayedFromWithoutARequestAndKeptByItsCallerToo)
{
    engine::RefPtr<SpeakData> data(SpeakData::create());
    data->setup(KWJSON::createWithJSONString(R"({"MESSAGE_NUM": 1, "BODY1": "Hello."})"));
    auto* scene = dynamic_cast<SpeakScene*>(SceneManager::sharedManager()->create(scene_def::SCENE_SPEAK));
    ASSERT_NE(scene, nullptr);
    engine::RefPtr<SpeakScene> kept(scene);
    // A baseline instead of a fixed number, so the check does not depend on what references
    // creation left behind.
    const unsigned int before = data->getReferenceCount();
    scene->setSpeakData(data.get());
    // Setting the script already held must neither add a second reference nor free the object in
    // between.
    scene->setSpeakData(data.get());
    EXPECT_EQ(data->getReferenceCount(), before + 1);
    director()->runWithScene(scene);
    answersArrive();
    // No request at all went out: a script that is already there takes the place of the fetch.
    EXPECT_EQ(_server.requestCount(), 0u);
    EXPECT_EQ(alertText(), "(no alert)");
    EXPECT_EQ(SpeakScene::running()->getSpeakData(), data.get());
    SceneManager::sharedManager()->replace(scene_def::SCENE_TITLE);
    _driver.stepFrames(3);
    // The scene has given up its reference and the caller's is left.
    EXPECT_EQ(data->getReferenceCount(), 1u);
}

} // namespace
