/*
 * Plays whole battles to their ends on the battle scene and checks which steps were made, what the
 * screen shows and which result is posted. Each test starts a battle from a document, runs frames
 * until a given step is current, then taps or presses keys and waits for the web scene. Recorders
 * on both step progressors write to one shared trail, which answers whether and how often a step
 * was made even if it was never current between two frames. The result is read back from the saved
 * post data once the battle has left the screen.
 */
#include "Classes/Battle/BaseLayer/BattleServerFixture.h"
#include "WholeBattleFixture.h"

#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/Menu/BattleContinueLayer.h"
#include "Battle/Menu/BattleMenuLayer.h"
#include "Battle/Menu/BattlePausingLayer.h"
#include "Battle/Menu/SettingLayer.h"
#include "Battle/Menu/SoundVolumeMeter.h"
#include "Battle/Stage/BattleTalkLayer.h"
#include "Battle/Step/BattleStepCreator.h"
#include "Battle/Step/BattleStepProgressors.h"
#include "Connection/PostData.h"
#include "Core/Scene/ModalLayer.h"
#include "support/TextEdit.h"
#include "support/TouchInjector.h"

#include "engine/base/ValueObjects.h"
#include "engine/layout/AnimationManager.h"
#include "engine/render/TreeDump.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

// Notes every step the battle makes, so that steps which move on in the frame they were made show
// too.
class StepRecorder : public BattleStepCreator {
public:
    explicit StepRecorder(std::vector<BStepID>& trail) : _trail(trail) {}
    // An id is noted when its step is created, not when it finishes, and only if the base creator
    // really made one.
    BattleStep* create(BStepID id) override
    {
        BattleStep* step = BattleStepCreator::create(id);
        if (step != nullptr) {
            _trail.push_back(id);
        }
        return step;
    }

private:
    // Refers to the fixture's vector, which must outlive any use of the recorder.
    std::vector<BStepID>& _trail;
};

// A battle from a battle-start document, played on the real battle scene at 1/60 s with the
// downloaded half of the pack and the loopback game server: nobody answers its screens but the
// test, by taps and keys as a player gives them.
class EndRoadTest : public BattleServerFixture {
protected:
    // The battle scene on screen with the document as the battle to set up.
    void startBattle(const std::string& document)
    {
        // The recorders go in after the scene is entered, so steps made during the entry are not
        // in the trail.
        _layer = enterWholeBattle(document, wholebattle::constantRandomList(0.5f));
        ASSERT_NE(_layer, nullptr);
        for (BattleStepProgressors* progressor : {battle()->getMainProgressor(), battle()->getInterruptProgressor()}) {
            // Each progressor gets its own recorder, but both append to the same trail, which
            // therefore mixes main and interrupt steps in the order of their creation. The release
            // gives up the reference that came with new, leaving the recorder to the progressor.
            auto* recorder = new StepRecorder(_trail);
            progressor->setStepCreator(recorder);
            recorder->release();
        }
    }

    // Frames until the condition holds (checked before each frame); false after maxFrames. The wall
    // limit only guards against a hang: a whole battle under the sanitizers takes long. Nothing
    // waits on a worker, so no frame sleeps.
    bool playUntil(const std::function<bool()>& condition, int maxFrames = 20000)
    {
        return _driver.stepUntil(condition, maxFrames, std::chrono::seconds(300), [] { return false; });
    }
    bool playUntilStep(BStepID step, int maxFrames = 20000)
    {
        // The scene is checked first, so the battle is not asked for its step once another scene
        // has replaced it. A step that comes and goes within one frame is missed here; use passed
        // for those.
        return playUntil([&] { return battleShown() && battle()->getStep() == step; }, maxFrames);
    }
    bool webShown() const { return SceneManager::sharedManager()->isRunningScene(scene_def::SCENE_WEB); }
    bool battleShown() const { return SceneManager::sharedManager()->isRunningScene(scene_def::SCENE_BATTLE); }
    bool passed(BStepID step) const { return std::find(_trail.begin(), _trail.end(), step) != _trail.end(); }
    // Repeats stay in the trail, so this can prove that a step was made exactly once.
    int times(BStepID step) const { return static_cast<int>(std::count(_trail.begin(), _trail.end(), step)); }
    // What the screen shows.
    std::string dump() const { return engine::dumpTree(director()->getRunningScene()); }
    static bool shows(const std::string& dump, const std::string& text) { return dump.find(text) != std::string::npos; }
    std::string trailText() const
    {
        std::string text;
        for (BStepID step : _trail) {
            text += BattleStepProgressors::getStepString(static_cast<int>(step)) + " ";
        }
        return text;
    }
    // The saved result may be a string or an integer, and both come back as text. With no saved
    // data, no "result" key or another type, both casts give null and the answer is "", which
    // matches no expected result.
    static std::string postedResult()
    {
        std::unique_ptr<PostData> saved = PostData::createWithLoadData();
        engine::Dictionary* posted = saved ? saved->getPostDatas() : nullptr;
        engine::Ref* result = posted != nullptr ? posted->objectForKey("result") : nullptr;
        if (auto* text = dynamic_cast<engine::String*>(result)) {
            return text->getCString();
        }
        auto* number = dynamic_cast<engine::Integer*>(result);
        return number != nullptr ? std::to_string(number->getValue()) : "";
    }
    // The continue layer's timeline has ended (and, with a name, it was that one).
    static bool settled(BattleContinueLayer* layer, const std::string& name = "")
    {
        // An empty running name alone is also true if no timeline has started yet. Passing a name
        // rules that out, and keeps a wait for the next timeline from ending on the one that
        // finished before it.
        engine::AnimationManager* timelines = layer->getCcbAnimationManager();
        return timelines != nullptr && timelines->getRunningSequenceName().empty() &&
               (name.empty() || timelines->getLastCompletedSequenceName() == name);
    }
    void tapAnywhere() { _touches.tap(engine::Vec2(320.0f, 480.0f)); }

    std::vector<BStepID> _trail;
};

// With the quest retry off, a clear stays on screen until it is tapped.
std::string withoutQuestRetry(std::string document)
{
    return testsupport::replaced(document, R"("retry_on": "1")", R"("retry_on": "0")");
}

TEST_F(EndRoadTest, AWonWaveThenAClearDuringAQuestRetryEndByThemselves)
{
    startBattle(wholebattle::fixtureText("battle_whole.json"));
    ASSERT_TRUE(playUntilStep(BStepID::STAGE_WIN)) << trailText();
    // The wait stops as soon as the step is current; one more frame runs before the dump is read
    // so that the step's layer is in it.
    _driver.stepFrames(1);
    const std::string winShown = dump();
    EXPECT_TRUE(shows(winShown, "BattleStageWinLayer")) << winShown;
    EXPECT_TRUE(shows(winShown, "text=\"WIN\""));
    // No tap is given within these 600 frames, ten seconds at 1/60 s, so only the win's own
    // timeline can bring the next stage.
    ASSERT_TRUE(playUntil([&] { return passed(BStepID::NEXT_STAGE); }, 600)) << "by its timeline alone";
    EXPECT_EQ(_layer->getChildByTag(BattleLayer::kTagStageWin), nullptr);

    ASSERT_TRUE(playUntilStep(BStepID::CLEAR_DIRECTION)) << trailText();
    // Looked up in the trail because this step need not have been current at any check between
    // frames.
    EXPECT_TRUE(passed(BStepID::CLEAR_TIME));
    _driver.stepFrames(1);
    const std::string clearShown = dump();
    EXPECT_TRUE(shows(clearShown, "BattleClearLayerForCCB")) << clearShown;
    EXPECT_TRUE(shows(clearShown, "text=\"STAGE CLEAR\""));
    // Nobody taps: the quest retry ends the clear about two seconds after its timelines.
    ASSERT_TRUE(playUntil([&] { return webShown(); }, 60 * 6)) << trailText();
    // The battle must end through one END step; a second would mean the end was started twice.
    EXPECT_EQ(times(BStepID::END), 1);
    EXPECT_EQ(postedResult(), "1");
}

TEST_F(EndRoadTest, AClearWaitsForTheFirstTap)
{
    startBattle(withoutQuestRetry(wholebattle::fixtureText("battle_whole.json")));
    ASSERT_TRUE(playUntilStep(BStepID::CLEAR_DIRECTION)) << trailText();
    tapAnywhere();
    // Five seconds pass after the early tap and the step must still be the same, so the tap was
    // neither acted on nor kept for later.
    _driver.stepFrames(60 * 5);
    ASSERT_TRUE(battleShown());
    EXPECT_EQ(battle()->getStep(), BStepID::CLEAR_DIRECTION) << "a tap during the timeline does nothing";
    EXPECT_TRUE(shows(dump(), "BattleClearLayerForCCB"));
    tapAnywhere();
    ASSERT_TRUE(playUntil([&] { return webShown(); }, 60)) << trailText();
    EXPECT_EQ(times(BStepID::END), 1);
}

TEST_F(EndRoadTest, ADefeatShowsItsDirectionAndTheFirstTapAfterItEndsTheBattle)
{
    startBattle(wholebattle::fixtureText("battle_whole_lost.json"));
    ASSERT_TRUE(playUntilStep(BStepID::GAME_OVER)) << trailText();
    _driver.stepFrames(1);
    const std::string shown = dump();
    EXPECT_TRUE(shows(shown, "BattleGameOverLayerForCCB")) << shown;
    EXPECT_TRUE(shows(shown, "text=\"GAME OVER\""));
    // Comes one frame into the direction, while its timeline still runs.
    tapAnywhere();
    _driver.stepFrames(30);
    EXPECT_EQ(battle()->getStep(), BStepID::GAME_OVER) << "swallowed during its timeline";
    _driver.stepFrames(60);
    // By now 91 frames have run since the step was reached: 1, then 30, then 60. The second tap
    // follows at once to show that tapping twice still makes only one END.
    tapAnywhere();
    tapAnywhere();
    ASSERT_TRUE(playUntil([&] { return webShown(); }, 60)) << trailText();
    EXPECT_EQ(times(BStepID::END), 1);
    EXPECT_EQ(postedResult(), "9");
}

TEST_F(EndRoadTest, TheBackKeyOpensThePauseMenuWhoseGiveUpEndsTheBattleAsADefeat)
{
    startBattle(wholebattle::fixtureText("battle_whole.json"));
    // Waits for an attack step, so that the pause interrupts a battle in progress.
    ASSERT_TRUE(playUntilStep(BStepID::BATTLE_PROGRESS_AT)) << trailText();
    _touches.pressKey(engine::KeyCode::Back);
    ASSERT_TRUE(playUntilStep(BStepID::BATTLE_PAUSE, 10));
    _driver.stepFrames(1);
    std::string shown = dump();
    EXPECT_TRUE(shows(shown, "BattlePausingLayer")) << shown;
    EXPECT_TRUE(shows(shown, "BattleMenuLayer"));
    EXPECT_TRUE(shows(shown, "text=\"1/2 STAGE\""));
    // The pause layer sits inside the modal layer and is found there by its tag. Without a modal
    // the pointer stays null and the next assertion stops the test.
    auto* pausing = shownModal()
                        ? dynamic_cast<BattlePausingLayer*>(shownModal()->getContentNodeByTag(BattleLayer::kTagPause))
                        : nullptr;
    ASSERT_NE(pausing, nullptr);
    // The layer stack holds the menu at index 0, and whatever the menu opens is its last object.
    auto* menu = dynamic_cast<BattleMenuLayer*>(pausing->getLayerStack()->getObjectAtIndex(0));
    ASSERT_NE(menu, nullptr);

    // Settings: a step down of the music volume is stored at once.
    engine::UserDefault::getInstance()->setFloatForKey("bgmVolume", 1.0f);
    tapButton(menu->getSettingButton());
    auto* settings = dynamic_cast<Battle::SettingLayer*>(pausing->getLayerStack()->getLastObject());
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(shows(dump(), "Battle::SettingLayer"));
    engine::ControlButton* musicDown = nullptr;
    // Takes the first of these names the layer knows; once a button is found the remaining names
    // are not looked up.
    for (const char* name : {"bgmDownButton", "bgmMinusButton", "bgmButtonDown"}) {
        musicDown = musicDown ? musicDown : settings->getButton(name);
    }
    ASSERT_NE(musicDown, nullptr);
    // Sends the event straight to the button, without a touch on the screen.
    musicDown->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    // The fallback is 1.0 too, so a missing key would fail the check instead of passing as a
    // lowered volume.
    EXPECT_LT(engine::UserDefault::getInstance()->getFloatForKey("bgmVolume", 1.0f), 1.0f);
    // Back closes only the settings here. One layer is left on the stack, the menu, so the pointer
    // to it can be used again for the give-up.
    _touches.pressKey(engine::KeyCode::Back);
    ASSERT_EQ(pausing->getLayerStack()->count(), 1u);

    // Give up: the confirmation's surrender.
    tapButton(menu->getGiveupButton());
    // The confirmation is the same layer class as the continue offer, told apart by its delegate:
    // here the pause layer receives the buttons.
    auto* confirm = dynamic_cast<BattleContinueLayer*>(pausing->getLayerStack()->getLastObject());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getButtonActionDelegate(), pausing);
    tapButton(confirm->getButton("ccbButtonSurrender"));
    ASSERT_TRUE(playUntilStep(BStepID::GAME_OVER, 30)) << trailText();
    // Giving up must take the pause modal down as well, or it would still cover the game over
    // direction.
    EXPECT_EQ(shownModal(), nullptr);
    // 150 frames are 2.5 seconds, long enough for the direction's timeline to end; a tap before
    // that would be swallowed.
    _driver.stepFrames(150);
    tapAnywhere();
    ASSERT_TRUE(playUntil([&] { return webShown(); }, 60)) << trailText();
    EXPECT_EQ(postedResult(), "9");
}

TEST_F(EndRoadTest, ADefeatWithAContinueLeftOffersItAndTheServerRevivesTheParty)
{
    startBattle(wholebattle::fixtureText("battle_whole_continue.json"));
    ASSERT_TRUE(playUntilStep(BStepID::CONTINUE)) << trailText();
    _driver.stepFrames(1);
    EXPECT_TRUE(shows(dump(), "BattleContinueLayer")) << dump();
    auto* offer = shownModal()
                      ? dynamic_cast<BattleContinueLayer*>(shownModal()->getContentNodeByTag(BattleLayer::kTagContinue))
                      : nullptr;
    ASSERT_NE(offer, nullptr);
    // Each button is tapped only after its own intro has ended. Both intros play on the same
    // layer, so the wait has to name the one it means.
    ASSERT_TRUE(playUntil([&] { return settled(offer, "heal_intro"); }, 300));
    tapButton(offer->getButton("ccbButtonHealFinish"));
    ASSERT_TRUE(playUntil([&] { return settled(offer, "warning_intro"); }, 300));
    tapButton(offer->getButton("ccbButtonWarningFinish"));
    // Unlike playUntil, this wait depends on the server's reply, so the last callback returns true
    // to let frames sleep. It gives up after 600 frames or ten seconds of real time.
    ASSERT_TRUE(_driver.stepUntil([&] { return passed(BStepID::RESURRECTION); }, 600, std::chrono::milliseconds(10000),
                                  [] { return true; }))
        << trailText();
    // One tap through the offer must lead to one request, not several.
    ASSERT_EQ(_server.requestCount(), 1u);
    EXPECT_EQ(_server.requests().front().path, "vvv/con");
    // Goes over all units of the battle, not only those in the field.
    for (engine::Ref* unit : *battle()->getDataManager()->getUnits()) {
        EXPECT_TRUE(dynamic_cast<BattleCharacter*>(unit)->isAlive()) << "revived";
    }
    // The revived party wins; the clear waits for a tap as no quest retry runs.
    ASSERT_TRUE(playUntilStep(BStepID::CLEAR_DIRECTION)) << trailText();
    _driver.stepFrames(150);
    tapAnywhere();
    ASSERT_TRUE(playUntil([&] { return webShown(); }, 60)) << trailText();
    EXPECT_EQ(postedResult(), "1");
}

// The first wave with a talk before it and one after it.
std::string withTalks(std::string document)
{
    // The text to find is the opening of the first wave's object and ends in a comma. The talks
    // are added right behind it, each with its own trailing comma, so the document stays valid
    // JSON and the second wave gets no talk.
    const std::string wave = R"({"vs_num": 1, "start_waits": "1,-50#2,-80",)";
    return testsupport::replaced(document, wave,
                                 wave + R"( "speaks_start": ["Halt!", "Who goes there?\r\nShow yourself."],)"
                                        R"( "speaks_end": ["Well fought."],)");
}

TEST_F(EndRoadTest, TalksShowBeforeAndAfterTheWaveLineByLine)
{
    startBattle(withTalks(wholebattle::fixtureText("battle_whole.json")));
    ASSERT_TRUE(playUntilStep(BStepID::TALK)) << trailText();
    _driver.stepFrames(1);
    EXPECT_TRUE(shows(dump(), "BattleTalkLayer")) << dump();
    EXPECT_TRUE(shows(dump(), "text=\"Halt!\""));
    // A tap goes on at once; a line left alone stays three seconds of battle time (frame time
    // scaled by the play speed).
    tapAnywhere();
    // Checked without running a frame in between. The message was sent with \r\n, but the dump
    // shows a plain \n, itself written as a backslash and an n.
    EXPECT_TRUE(shows(dump(), "text=\"Who goes there?\\nShow yourself.\""));
    BattleTalkLayer* talk = _layer->getTalkLayer();
    ASSERT_NE(talk, nullptr);
    // Turns three seconds of battle time into driver time. At a time scale of 2 a line lasts 1.5
    // seconds.
    const double line = 3.0 / director()->getScheduler()->getTimeScale();
    _driver.stepSeconds(line * 0.8);
    EXPECT_EQ(talk->getCountTalkRow(), 0);
    // Together with the step above this makes 1.2 lines, just past the change to the second row.
    // At a scale of 2 that is 1.2 + 0.6 = 1.8 seconds against a line of 1.5.
    _driver.stepSeconds(line * 0.4);
    EXPECT_EQ(battle()->getStep(), BStepID::TALK);
    EXPECT_EQ(talk->getCountTalkRow(), 1) << "the message's second line";
    // About 0.8 of the second row's time is left, so one full line's worth of frames is enough for
    // the talk to end without a tap.
    ASSERT_TRUE(playUntil([&] { return passed(BStepID::BATTLE_START); }, static_cast<int>(line * 60.0))) << trailText();
    EXPECT_EQ(_layer->getTalkLayer(), nullptr);

    ASSERT_TRUE(playUntilStep(BStepID::END_TALK)) << trailText();
    _driver.stepFrames(1);
    EXPECT_TRUE(shows(dump(), "text=\"Well fought.\"")) << "the wave's own end talk";
    // Again no tap: four seconds of frames leave room for the single three-second line to run out.
    ASSERT_TRUE(playUntil([&] { return passed(BStepID::BATTLE_DEAD); }, 60 * 4)) << trailText();
}

} // namespace
