/*
 * Plays the end of a battle step by step and checks the trail of steps, the saved result, and the
 * sounds and platform calls that go with it. A test sets up units and waves with setUpBattle,
 * decides who has fallen, and enters the screen with showBattleAt, which also reserves the first
 * step. The playing helpers then run frames and answer where a step waits for the player, while
 * the creators put into both progressors write the steps they make to one shared trail. The result
 * is read back from the saved file, not from memory.
 */
#include "Battle/AT/ATManager.h"
#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleQuestRetryData.h"
#include "Battle/BattleStageData.h"
#include "Battle/Stage/DragControllerLayer.h"
#include "Battle/Step/BattleStep.h"
#include "Battle/Step/BattleStepCreator.h"
#include "Battle/Step/BattleStepProgressors.h"
#include "Battle/System.h"
#include "Connection/PostData.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Save/SaveDataManager.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Timer/StopWatch.h"
#include "Resource/ResourcesManager.h"
#include "support/EngineTestFixture.h"
#include "support/FrameDriver.h"
#include "support/JavaCalls.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Base64.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/java/HeadlessPlatformSupportJava.h"
#include "engine/java/JavaBridge.h"
#include "engine/platform/PropertyList.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using S = BStepID;
using Steps = std::vector<BStepID>;
using Texts = std::vector<std::pair<const char*, const char*>>;

// The mapping written in SetUp gives these their numbers: 1213 for the win jingle, 1225 for the
// lose jingle, 77 for a jingle a stage names itself, 1219 for the continue sound. The battle music
// has no number and is set by its path.
constexpr const char* kWinJingle = "sounds/bgm/jingle_win.mp3";
constexpr const char* kLoseJingle = "sounds/bgm/jingle_lose.mp3";
constexpr const char* kStageJingle = "sounds/bgm/jingle_stage.mp3";
constexpr const char* kContinueSound = "sounds/se/continue.mp3";
constexpr const char* kMusic = "sounds/bgm/battle.mp3";

// One step made by a progressor, in the order the battle made them.
struct Made {
    BStepID id;
    // True when the interrupt progressor made the step, false for the main one.
    bool interrupt;
};

// The normal creator that also notes every step it makes, so that steps which move on in the
// frame they were made (and are never seen as the current step) show in the trail too.
class TrailCreator : public BattleStepCreator {
public:
    TrailCreator(std::vector<Made>& trail, bool interrupt) : _trail(trail), _interrupt(interrupt) {}
    BattleStep* create(BStepID id) override
    {
        // An id the base creator makes nothing for yields null and leaves no entry, so the trail
        // holds only steps that were really made.
        BattleStep* step = BattleStepCreator::create(id);
        if (step != nullptr) {
            _trail.push_back({id, _interrupt});
        }
        return step;
    }

private:
    std::vector<Made>& _trail;
    bool _interrupt;
};

// A battle layer whose drag controller exists, so its hiding can be seen.
class DragLayer : public BattleLayer {
public:
    static DragLayer* create() { return engine::createWithInit<DragLayer>(); }
    bool init() override
    {
        // Made before the base init, so that the getter already has a controller to return should
        // the base ask for it.
        _drag = DragControllerLayer::create();
        return BattleLayer::init() && _drag;
    }
    DragControllerLayer* getDragControllerLayer() override { return _drag.get(); }

private:
    engine::RefPtr<DragControllerLayer> _drag;
};

struct Wave {
    // Two enemies unless a case says otherwise; the texts beside it add fields to the wave's own
    // dictionary, such as its end result.
    int enemies = 2;
    Texts texts;
};

// A battle of plain units and waves in the battle's own data manager, on a battle screen (the
// battle layer with its sub-layers in a running scene) that the frame driver runs at 1/60 s: the
// battle layer's frame ticks the battle system. Sounds go to a recording back end, the platform
// calls to the recording Java side.
class BattleEndStepsTest : public testsupport::EngineTestFixture {
protected:
    std::vector<std::string> searchPaths() const override { return {_dir.file("pack/")}; }

    void resetMore() override
    {
        // These singletons and queued saves would otherwise carry over from one test to the next;
        // a user default set by one test, for example, could change the battle of another.
        Battle::System::Destroy();
        SaveDataManager::drainWriters();
        ResourcesManager::Destroy();
        engine::AutoreleasePool::getInstance().clear();
        engine::UserDefault::destroyInstance();
        engine::JavaBridge::getInstance().resetToHeadless();
        KWAudioEngine::resetForTests();
        AudioManager::resetForTests();
    }

    void SetUp() override
    {
        EngineTestFixture::SetUp();
        auto* mapping = engine::Dictionary::create();
        for (auto [number, path] : std::vector<std::pair<const char*, const char*>>{
                 {"1213", kWinJingle}, {"1225", kLoseJingle}, {"77", kStageJingle}, {"1219", kContinueSound}}) {
            mapping->setObject(engine::String::create(path), number);
        }
        std::filesystem::create_directories(_dir.file("pack/sounds"));
        ASSERT_TRUE(engine::PropertyList::writeToFile(mapping, _dir.file("pack/sounds/mapping.plist")));
        auto backend = std::make_unique<engine::NullAudioBackend>();
        // Taken before the move, since the audio engine owns the back end afterwards. The pointer
        // is good as long as this back end stays set.
        _audio = backend.get();
        engine::SimpleAudioEngine::getInstance().setBackend(std::move(backend));
        KWAudioEngine::resetForTests();
        AudioManager::resetForTests();
        _platform =
            dynamic_cast<engine::HeadlessPlatformSupportJava*>(&engine::JavaBridge::getInstance().platformSupport());
        ASSERT_NE(_platform, nullptr);

        makeSystem();
        _driver.emplace();
    }

    // A fresh battle system whose progressors note the steps they make.
    void makeSystem()
    {
        // Replaces both _system and _manager, so pointers got from the earlier system must not be
        // used after a call.
        Battle::System::Destroy();
        _system = Battle::System::sharedSystem();
        ASSERT_NE(_system, nullptr);
        _manager = _system->getDataManager();
        ASSERT_NE(_manager, nullptr);
        // A limit's step can run on the interrupt progressor while the judgement after a turn runs
        // on the main one, so both get a creator and the flag tells them apart.
        for (auto [progressor, interrupt] :
             {std::pair{_system->getMainProgressor(), false}, std::pair{_system->getInterruptProgressor(), true}}) {
            auto* creator = new TrailCreator(_trail, interrupt);
            progressor->setStepCreator(creator);
            // The new creator starts with one reference held here; giving it up leaves the creator
            // to its progressor.
            creator->release();
        }
    }

    void TearDown() override
    {
        // The driver goes before the engine is taken down, the reverse of SetUp, where it is made
        // last.
        _driver.reset();
        EngineTestFixture::TearDown();
    }

    // Stores its values as strings, numbers included; a field of another type, such as the
    // continue limit, has to be added by the caller.
    static engine::Dictionary* texts(const Texts& entries)
    {
        engine::Dictionary* data = engine::Dictionary::create();
        for (const auto& [key, value] : entries) {
            data->setObject(engine::String::create(value), key);
        }
        return data;
    }

    static engine::Array* characters(int count)
    {
        // The same plain character serves as unit and as enemy, with 100 of 100 HP and the same
        // figures on both sides, so neither side leads until a test changes it.
        engine::Array* list = engine::Array::create();
        for (int i = 0; i < count; ++i) {
            engine::Dictionary* character = engine::Dictionary::create();
            character->setObject(texts({{"hp", "100"}, {"hp_max", "100"}, {"spd", "50"}, {"re", "50"}}),
                                 "character_data");
            list->addObject(character);
        }
        return list;
    }

    // `continueLimit` below 0: continues without limit.
    void setUpBattle(int units, const std::vector<Wave>& waves, Texts stage = {}, int continueLimit = -1)
    {
        // Kept in a local because `stage` holds only pointers: the text must live until the
        // dictionary has been made from them. For two waves the stage gets a battle_count of "2".
        const std::string count = std::to_string(waves.size());
        stage.push_back({"key", "k"});
        stage.push_back({"battle_count", count.c_str()});
        engine::Dictionary* stageData = texts(stage);
        // A limit of 0 is stored and rules the continue out; leaving the field out is not the same
        // as 0.
        if (continueLimit >= 0) {
            stageData->setObject(engine::Integer::create(continueLimit), "continue_limit");
        }
        _manager->setupStageWithData(stageData);
        _manager->setupUnitsWithData(characters(units));
        engine::Array* list = engine::Array::create();
        for (const Wave& wave : waves) {
            engine::Dictionary* data = texts(wave.texts);
            data->setObject(characters(wave.enemies), "vss");
            list->addObject(data);
        }
        _manager->setupBattleAndEnemiesWithData(list);
        _manager->setupDropItemConfigs();
    }

    // The battle screen, entered as the battle scene enters it, and the battle's first step
    // reserved so that it is the first to run. Entering dismisses the busy indicator, which puts
    // the saved keep-screen state back; only the platform calls the battle makes after that are
    // kept.
    void showBattleAt(BStepID first, BattleLayer* layer = nullptr)
    {
        _scene = engine::Scene::create();
        _layer = layer != nullptr ? layer : BattleLayer::create();
        ASSERT_TRUE(_scene && _layer);
        _layer->setupForInit();
        _layer->setupForBattleStart();
        _scene->addChild(_layer.get());
        _layer->scheduleUpdate();
        engine::Director::getInstance()->runWithScene(_scene.get());
        // The frame is needed for the scene to enter. It runs while the layer is not yet marked
        // running, so no battle step is made in it.
        _driver->stepFrames(1);
        ASSERT_TRUE(_layer->engine::Node::isRunning()) << "the battle screen has entered";
        _platform->clearCalls();
        // What the battle scene does once the layer is its running contents layer: only then does
        // the layer's frame drive the battle.
        _layer->setRunning(true);
        // Only reserved here; the step is made by a later frame, so a test can still prepare
        // things between this call and playing.
        _system->changeStep(first);
    }

    static void killAll(engine::Array* characters)
    {
        for (engine::Ref* object : *characters) {
            static_cast<BattleCharacter*>(object)->die();
        }
    }

    // The running wave's enemies, the units, or both, are all lost.
    void fall(bool enemies, bool units)
    {
        if (enemies) {
            killAll(_manager->getEnemiesOfStage());
        }
        if (units) {
            killAll(_manager->getUnits());
        }
    }

    bool made(BStepID id) const
    {
        return std::any_of(_trail.begin(), _trail.end(), [id](const Made& step) { return step.id == id; });
    }
    Steps steps() const
    {
        Steps ids;
        for (const Made& step : _trail) {
            ids.push_back(step.id);
        }
        return ids;
    }
    static bool webShown() { return SceneManager::sharedManager()->isRunningScene(scene_def::SCENE_WEB); }

    // The player's and the screen's part where a step waits for them: the clear-time check is
    // done, the clear direction is tapped, the game-over layer touched, the continue given up, the
    // after-battle effect has finished and the failed-load dialog answered. Given only once the
    // waiting step has shown and when the screen has not answered by itself.
    void answerWaitingScreen()
    {
        static const std::vector<std::pair<BStepID, BStepID>> answers = {{S::CLEAR_TIME, S::CLEAR_DIRECTION},
                                                                         {S::CLEAR_DIRECTION, S::END},
                                                                         {S::GAME_OVER, S::END},
                                                                         {S::CONTINUE, S::GAME_OVER},
                                                                         {S::BATTLE_AFTER_EFFECT, S::END},
                                                                         {S::FAILED_LOAD_DATA, S::BACK_TO_TOP}};
        BattleStep* step = _system->getCurrentProgressor()->getCurrentStep();
        // Three reasons to hold back: a reserved step means an answer is already on its way, there
        // may be no current step, and a step without its first update has not shown yet. Without
        // the first check the helper could override what the screen itself chose.
        if (_system->getReservedStep() != 0 || step == nullptr || !step->isFirstUpdated()) {
            return;
        }
        for (auto [waiting, answer] : answers) {
            if (_system->getStep() == waiting) {
                // The answer to a waiting continue is to give it up. A test that accepts the
                // continue must reserve its own step before it runs frames through playWhile
                // again.
                _system->changeStep(answer);
            }
        }
    }
    // Runs frames, the player answering where the battle waits, until `done` holds.
    bool playWhile(const std::function<bool()>& done, int maxFrames)
    {
        // Each check first answers a waiting screen and then asks `done`. The result says whether
        // `done` came true within `maxFrames`.
        return _driver->stepUntil(
            [&] {
                answerWaitingScreen();
                return done();
            },
            maxFrames);
    }

    // Frames until the step has been made (or the web scene shows); the trail up to that step.
    Steps playUntil(BStepID last, int maxFrames = 120)
    {
        playWhile([&] { return made(last) || webShown(); }, maxFrames);
        Steps ids = steps();
        // Cuts the trail after the first entry of `last`, since further steps may have been made
        // in the same frame. The trail runs from the start of the test, not from this call; if the
        // step never came, it is returned whole, and a comparison shows what happened instead.
        auto end = std::find(ids.begin(), ids.end(), last);
        ids.erase(end == ids.end() ? end : end + 1, ids.end());
        return ids;
    }
    // Frames until the battle has handed over to the web scene; the whole trail.
    Steps playToWeb(int maxFrames = 120)
    {
        EXPECT_TRUE(playWhile([] { return webShown(); }, maxFrames)) << "the web scene shows";
        return steps();
    }

    std::vector<std::vector<std::string>> javaCalls(const std::string& method) const
    {
        return testsupport::javaCallArguments(*_platform, method);
    }
    std::vector<std::string> audioCalls(const std::string& name) const
    {
        std::vector<std::string> found;
        for (const engine::AudioCall& call : _audio->calls()) {
            if (call.name == name) {
                // Keeps the first argument alone, and an empty text for a call without arguments,
                // so the number of entries is still the number of calls.
                found.push_back(call.args.empty() ? std::string() : call.args.front());
            }
        }
        return found;
    }

    static std::string resultField(const char* key)
    {
        // Reads the result as saved to file. A missing file, a missing field and a value that is
        // not a string all give "<missing>", which can't be mistaken for an empty field.
        std::unique_ptr<PostData> saved = PostData::createWithLoadData();
        engine::Dictionary* fields = saved ? saved->getPostDatas() : nullptr;
        auto* value = dynamic_cast<engine::String*>(fields ? fields->objectForKey(key) : nullptr);
        return value ? value->getCString() : std::string("<missing>");
    }

    Battle::System* _system = nullptr;
    BattleDataManager* _manager = nullptr;
    engine::NullAudioBackend* _audio = nullptr;
    engine::HeadlessPlatformSupportJava* _platform = nullptr;
    // Grows through the whole test and is not cleared in between, so an index into it counts from
    // the first step the battle made.
    std::vector<Made> _trail;
    std::optional<testsupport::FrameDriver> _driver;
    engine::RefPtr<engine::Scene> _scene;
    engine::RefPtr<BattleLayer> _layer;
};

// ---- the end judgement after a turn -----------------------------------------------------------

struct JudgementCase {
    const char* name;
    std::vector<Wave> waves;
    bool enemiesFall;
    bool unitsFall;
    int continueLimit;
    Steps expected;
    // Result code in the saved file: 1 for a clear, 2 for a draw, 9 for a loss.
    const char* result;
};

class BattleEndJudgementTest : public BattleEndStepsTest, public ::testing::WithParamInterface<JudgementCase> {};

TEST_P(BattleEndJudgementTest, TheOutcomeLeadsToItsStepsAndResult)
{
    const JudgementCase& c = GetParam();
    setUpBattle(3, c.waves, {}, c.continueLimit);
    fall(c.enemiesFall, c.unitsFall);
    showBattleAt(S::BATTLE_END);

    EXPECT_EQ(playToWeb(), c.expected);
    EXPECT_EQ(resultField("result"), c.result);
    EXPECT_TRUE(_manager->getStageData()->getBattleEnded()) << "the battle is marked ended with its result";
}

// For a party lost with enemies standing the limit decides: -1 puts CONTINUE, which the helper
// gives up, before GAME_OVER, and 0 goes there directly. When both sides fall, the clear comes
// first only on the last wave; with a second wave to come, the same double loss gives 9.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, BattleEndJudgementTest,
    ::testing::Values(JudgementCase{"LastWaveWon",
                                    {{}},
                                    true,
                                    false,
                                    -1,
                                    {S::BATTLE_END, S::CLEAR, S::CLEAR_TIME, S::CLEAR_DIRECTION, S::END, S::GO_TO_WEB},
                                    "1"},
                      // The last enemy and the last unit fell in the same action: the clear wins.
                      JudgementCase{"LastWaveWonAsThePartyFell",
                                    {{}},
                                    true,
                                    true,
                                    0,
                                    {S::BATTLE_END, S::CLEAR, S::CLEAR_TIME, S::CLEAR_DIRECTION, S::END, S::GO_TO_WEB},
                                    "1"},
                      // A wave that is not the last, won as the party fell, is no clear.
                      JudgementCase{"FirstWaveWonAsThePartyFell",
                                    {{}, {}},
                                    true,
                                    true,
                                    0,
                                    {S::BATTLE_END, S::GAME_OVER, S::END, S::GO_TO_WEB},
                                    "9"},
                      // The continue is given up.
                      JudgementCase{"PartyFellWithAContinueLeft",
                                    {{}},
                                    false,
                                    true,
                                    -1,
                                    {S::BATTLE_END, S::CONTINUE, S::GAME_OVER, S::END, S::GO_TO_WEB},
                                    "9"},
                      JudgementCase{"PartyFellWithTheContinuesUsedUp",
                                    {{}},
                                    false,
                                    true,
                                    0,
                                    {S::BATTLE_END, S::GAME_OVER, S::END, S::GO_TO_WEB},
                                    "9"}),
    [](const ::testing::TestParamInfo<JudgementCase>& info) { return std::string(info.param.name); });

TEST_F(BattleEndStepsTest, AWaveThatIsNotTheLastIsWonAndTheNextWaveIsSetUp)
{
    setUpBattle(3, {{2, {}}, {1, {}}});
    killAll(_manager->getEnemiesOfStage());
    showBattleAt(S::BATTLE_END);

    EXPECT_EQ(playUntil(S::SETUP_STAGE), (Steps{S::BATTLE_END, S::STAGE_WIN, S::NEXT_STAGE, S::SETUP_STAGE}));
    EXPECT_EQ(_manager->getRunningBattleDataIndex(), 1);
    EXPECT_TRUE(std::all_of(_trail.begin(), _trail.end(), [](const Made& step) { return !step.interrupt; }))
        << "the wave win stays on the main progressor";
    // The quick save may still be with its writer when SETUP_STAGE is made, so the writers are
    // drained before the file is looked for.
    SaveDataManager::drainWriters();
    EXPECT_TRUE(std::filesystem::exists(_dir.file("sv_battle_stage_fast.plist"))) << "the quick save is written";
    EXPECT_FALSE(std::filesystem::exists(PostData::getWritePath())) << "no result for a battle that goes on";
}

TEST_F(BattleEndStepsTest, TheTutorialMovesToItsNextWaveWithoutAQuickSave)
{
    // The system reads the tutorial mark when it is made.
    engine::UserDefault::getInstance()->setBoolForKey("tutoBattleFLg", true);
    // SetUp made its system before the mark was set, so a new one is needed. No step has been made
    // yet, and the trail still starts empty.
    makeSystem();
    ASSERT_TRUE(_system->isTutorial());
    setUpBattle(3, {{2, {}}, {1, {}}});
    killAll(_manager->getEnemiesOfStage());
    showBattleAt(S::BATTLE_END);

    EXPECT_EQ(playUntil(S::SETUP_STAGE).back(), S::SETUP_STAGE);
    EXPECT_EQ(_manager->getRunningBattleDataIndex(), 1);
    // Without the drain a save still on its way would go unnoticed, and the missing file would
    // prove nothing.
    SaveDataManager::drainWriters();
    EXPECT_FALSE(std::filesystem::exists(_dir.file("sv_battle_stage_fast.plist")));
}

TEST_F(BattleEndStepsTest, AClearHidesTheDragControllerAndStopsTheEndMonitor)
{
    setUpBattle(3, {{}});
    killAll(_manager->getEnemiesOfStage());
    // The monitor is switched on by hand, as the test starts in BATTLE_END and skips the steps
    // before it; otherwise finding it off later would prove nothing.
    _system->getEndMonitor()->startUpdate();
    showBattleAt(S::BATTLE_END, DragLayer::create());
    DragControllerLayer* drag = _layer->getDragControllerLayer();
    ASSERT_TRUE(drag->isVisible());

    playUntil(S::BATTLE_END);
    EXPECT_FALSE(_system->getEndMonitor()->getUpdateEnabled()) << "stopped in the step's first frame";
    EXPECT_TRUE(drag->isVisible()) << "the judgement comes in the step's second frame";
    playUntil(S::CLEAR);
    EXPECT_FALSE(drag->isVisible());
}

// ---- a continue -------------------------------------------------------------------------------

TEST_F(BattleEndStepsTest, AnAcceptedContinueRaisesThePartyAndStartsTheWaveAgain)
{
    setUpBattle(3, {{}});
    // The stage is given no continue limit, so a continue is offered instead of the game over.
    killAll(_manager->getUnits());
    StopWatch* watch = _system->getATManager()->getStopWatch();
    watch->start();
    showBattleAt(S::BATTLE_END);

    ASSERT_EQ(playUntil(S::CONTINUE), (Steps{S::BATTLE_END, S::CONTINUE}));
    // One plain frame, not through playWhile, so the helper does not give up the continue while
    // the step does its first work.
    _driver->stepFrames(1);
    EXPECT_FALSE(watch->isRunning()) << "the play time pauses while the dialog shows";
    EXPECT_EQ(audioCalls("playEffect"), (std::vector<std::string>{kContinueSound}));
    // What the continue dialog does when the server accepted the continue.
    _manager->updateContinueSuccess();
    _system->changeStep(S::RESURRECTION);

    EXPECT_EQ(playUntil(S::BATTLE_START), (Steps{S::BATTLE_END, S::CONTINUE, S::RESURRECTION, S::BATTLE_START}));
    // Index 2 is the resurrection: the trail began with BATTLE_END and CONTINUE.
    EXPECT_FALSE(_trail[2].interrupt) << "the resurrection runs on the main progressor";
    EXPECT_TRUE(watch->isRunning());
    EXPECT_EQ(javaCalls("keepScreen"), (std::vector<std::vector<std::string>>{{"false"}, {"true"}}));
    EXPECT_EQ(_manager->getUnitsInBattle()->count(), 3u) << "the party stands again";
    EXPECT_FALSE(std::filesystem::exists(PostData::getWritePath())) << "the battle goes on: no result yet";
    EXPECT_FALSE(made(S::GAME_OVER));
}

// ---- the ends by turn, wait and time ----------------------------------------------------------

struct ForcedEndCase {
    const char* name;
    BStepID first;
    // The wave's battle_end_result as the data carries it: 1, 2 or 9, with 0 for none.
    const char* waveResult;
    bool afterEffect;
    Steps expected;
    const char* result;
};

class BattleForcedEndTest : public BattleEndStepsTest, public ::testing::WithParamInterface<ForcedEndCase> {};

TEST_P(BattleForcedEndTest, TheWavesEndResultDecides)
{
    const ForcedEndCase& c = GetParam();
    Texts stage;
    if (c.afterEffect) {
        stage.push_back({"battle_after_effect_id", "5"});
    }
    // Nobody falls here: both sides stand, so the wave's end result is left to decide the outcome.
    setUpBattle(3, {{2, {{"battle_end_result", c.waveResult}}}}, stage);
    showBattleAt(c.first);

    EXPECT_EQ(playToWeb(), c.expected);
    EXPECT_EQ(resultField("result"), c.result);
    ASSERT_GE(_trail.size(), 3u);
    // Which progressor runs the limit's step depends on the step id, so the expectation is taken
    // from the system and not written into the rows. Entries 1 and 2 are the forced end and the
    // step it chose; both must come from the same progressor.
    const bool interrupt = Battle::System::isPauseStep(static_cast<int>(c.first));
    EXPECT_EQ(_trail[1].interrupt, interrupt) << "the forced end stays on the progressor of the limit's step";
    EXPECT_EQ(_trail[2].interrupt, interrupt);
}

// A forced loss goes from GAME_OVER to the end with no CONTINUE, although no limit on continues is
// set. With an after-effect id on the stage, BATTLE_AFTER_EFFECT comes between DRAW and END. A
// wave result of 0 takes the path of 1 and is saved as 1.
INSTANTIATE_TEST_SUITE_P(
    Limits, BattleForcedEndTest,
    ::testing::Values(ForcedEndCase{"TurnLimitDraw",
                                    S::BATTLE_END_BY_TURN,
                                    "2",
                                    false,
                                    {S::BATTLE_END_BY_TURN, S::BATTLE_FORCE_END, S::DRAW, S::END, S::GO_TO_WEB},
                                    "2"},
                      ForcedEndCase{"TurnLimitDrawWithAfterEffect",
                                    S::BATTLE_END_BY_TURN,
                                    "2",
                                    true,
                                    {S::BATTLE_END_BY_TURN, S::BATTLE_FORCE_END, S::DRAW, S::BATTLE_AFTER_EFFECT,
                                     S::END, S::GO_TO_WEB},
                                    "2"},
                      ForcedEndCase{"WaitLimitLost",
                                    S::BATTLE_END_BY_WAIT,
                                    "9",
                                    false,
                                    {S::BATTLE_END_BY_WAIT, S::BATTLE_FORCE_END, S::GAME_OVER, S::END, S::GO_TO_WEB},
                                    "9"},
                      ForcedEndCase{"TimeLimitWon",
                                    S::BATTLE_END_BY_TIME,
                                    "1",
                                    false,
                                    {S::BATTLE_END_BY_TIME, S::BATTLE_FORCE_END, S::CLEAR, S::CLEAR_TIME,
                                     S::CLEAR_DIRECTION, S::END, S::GO_TO_WEB},
                                    "1"},
                      // A wave without an end result of its own counts as won.
                      ForcedEndCase{"TimeLimitWithoutResult",
                                    S::BATTLE_END_BY_TIME,
                                    "0",
                                    false,
                                    {S::BATTLE_END_BY_TIME, S::BATTLE_FORCE_END, S::CLEAR, S::CLEAR_TIME,
                                     S::CLEAR_DIRECTION, S::END, S::GO_TO_WEB},
                                    "1"}),
    [](const ::testing::TestParamInfo<ForcedEndCase>& info) { return std::string(info.param.name); });

struct PvPCase {
    const char* name;
    int unitsHP;
    int enemiesHP;
    BStepID decided;
    const char* result;
};

class BattlePvPEndTest : public BattleEndStepsTest, public ::testing::WithParamInterface<PvPCase> {};

TEST_P(BattlePvPEndTest, APvPBattleEndedByALimitIsJudgedByThePvPRule)
{
    const PvPCase& c = GetParam();
    // The wave says draw; in PvP it does not count.
    setUpBattle(3, {{3, {{"battle_end_result", "2"}}}}, {{"battle_type", "1"}});
    // Each side has three characters with equal HP, so the side ahead is the same by total and by
    // average: 90 against 40 each is 270 against 120.
    for (engine::Ref* unit : *_manager->getUnits()) {
        static_cast<BattleCharacter*>(unit)->setHP(c.unitsHP);
    }
    for (engine::Ref* enemy : *_manager->getEnemiesOfStage()) {
        static_cast<BattleCharacter*>(enemy)->setHP(c.enemiesHP);
    }
    showBattleAt(S::BATTLE_END_BY_TIME);

    Steps trail = playToWeb();
    ASSERT_GE(trail.size(), 3u);
    EXPECT_EQ(trail[2], c.decided);
    EXPECT_FALSE(made(S::DRAW));
    EXPECT_EQ(resultField("result"), c.result);
}

// A tie at 70 goes to the units as a clear, which is why no row expects a draw.
INSTANTIATE_TEST_SUITE_P(Sides, BattlePvPEndTest,
                         ::testing::Values(PvPCase{"UnitsAhead", 90, 40, S::CLEAR, "1"},
                                           PvPCase{"OpponentsAhead", 40, 90, S::GAME_OVER, "9"},
                                           PvPCase{"EvenIsAWin", 70, 70, S::CLEAR, "1"}),
                         [](const ::testing::TestParamInfo<PvPCase>& info) { return std::string(info.param.name); });

TEST_F(BattleEndStepsTest, AForcedEndSetsUpTheBossesBattleEndActionAndStopsTheEndMonitor)
{
    setUpBattle(3, {{2, {{"battle_end_result", "9"}, {"battle_end_command", "301"}}}});
    // The wave's second enemy is its special boss.
    engine::Array* bosses = engine::Array::create();
    // Both numbers count from 1: "no" 1 is the wave that is asked for by index 0 below, and
    // "sboss_no" 2 is the second of its two enemies.
    bosses->addObject(texts({{"no", "1"}, {"sboss_no", "2"}}));
    // The stage is set up a second time because setUpBattle takes text fields only and the boss
    // list is an array. Key and wave count are repeated, since this dictionary describes the stage
    // anew.
    engine::Dictionary* stage = texts({{"key", "k"}, {"battle_count", "1"}});
    stage->setObject(bosses, "sbosses");
    _manager->setupStageWithData(stage);
    ASSERT_NE(_manager->getSpecialBossByStageIndex(0), nullptr);
    _system->getEndMonitor()->startUpdate();
    showBattleAt(S::BATTLE_END_BY_WAIT);

    playUntil(S::BATTLE_FORCE_END);
    // playUntil returns once the step is made; the extra frame gives it a further update to do its
    // work.
    _driver->stepFrames(1);
    EXPECT_FALSE(_system->getEndMonitor()->getUpdateEnabled());
    EXPECT_EQ(_manager->getEnabledIndexOfForceActionConfig(), 0) << "the boss's battle-end action is queued";
    EXPECT_EQ(playToWeb().back(), S::GO_TO_WEB);
}

TEST_F(BattleEndStepsTest, AForcedEndWithoutABattleEndCommandQueuesNoAction)
{
    setUpBattle(3, {{2, {{"battle_end_result", "9"}}}});
    showBattleAt(S::BATTLE_END_BY_WAIT);

    playUntil(S::BATTLE_FORCE_END);
    _driver->stepFrames(1);
    // -1 means nothing is queued, where the wave with a command gave index 0.
    EXPECT_EQ(_manager->getEnabledIndexOfForceActionConfig(), -1);
}

// ---- sound, screen and vibration --------------------------------------------------------------

struct PresentationCase {
    const char* name;
    Texts stage;
    bool unitsFall;
    bool timeRunOut;
    std::vector<std::string> music;
    int musicStops;
};

class BattleEndPresentationTest : public BattleEndStepsTest, public ::testing::WithParamInterface<PresentationCase> {};

TEST_P(BattleEndPresentationTest, TheJingleFollowsTheStageAndTheTimeLimit)
{
    const PresentationCase& c = GetParam();
    // A limit of 0 takes a lost battle to GAME_OVER without the continue dialog in between.
    setUpBattle(3, {{}}, c.stage, 0);
    fall(!c.unitsFall, c.unitsFall);
    BattleEndMonitor* monitor = _system->getEndMonitor();
    if (c.timeRunOut) {
        // One update of 1 s runs past the limit of 0.5 s, so the time is already up before the
        // battle shows.
        monitor->startMonitorOfTimer(0.5f, -999.0f);
        monitor->startUpdate();
        monitor->update(1.0f);
        ASSERT_TRUE(monitor->isFinishedTime());
    }
    showBattleAt(S::BATTLE_END);
    // Drops what was recorded up to here, so that the stops and starts counted belong to the end
    // of the battle.
    _audio->clearCalls();

    playToWeb();
    EXPECT_EQ(audioCalls("playBackgroundMusic"), c.music);
    EXPECT_EQ(static_cast<int>(audioCalls("stopBackgroundMusic").size()), c.musicStops);
}

// A number on the stage takes the place of the mapping's own entry for win or lose: 77 leads to
// the stage jingle in both. Once the time has run out there is neither a stop nor a new start.
INSTANTIATE_TEST_SUITE_P(
    Jingles, BattleEndPresentationTest,
    ::testing::Values(
        PresentationCase{"WinJingleOfTheMapping", {}, false, false, {kWinJingle}, 1},
        PresentationCase{"WinJingleOfTheStage", {{"battle_win_no", "77"}}, false, false, {kStageJingle}, 1},
        PresentationCase{"LoseJingleOfTheMapping", {}, true, false, {kLoseJingle}, 1},
        PresentationCase{"LoseJingleOfTheStage", {{"battle_lose_no", "77"}}, true, false, {kStageJingle}, 1},
        PresentationCase{"ClearAfterTheTimeRanOut", {}, false, true, {}, 0},
        PresentationCase{"GameOverAfterTheTimeRanOut", {}, true, true, {}, 0}),
    [](const ::testing::TestParamInfo<PresentationCase>& info) { return std::string(info.param.name); });

TEST_F(BattleEndStepsTest, TheMusicOfABattleWhoseTimeRanOutPlaysOn)
{
    setUpBattle(3, {{}});
    killAll(_manager->getEnemiesOfStage());
    // The music is started before the screen shows, by path and without the mapping. The
    // recorder's state is checked at the end because an empty list of calls would not show that
    // music was still playing.
    KWAudioEngine::sharedInstance()->setBgmChangeFilePath(kMusic);
    KWAudioEngine::sharedInstance()->playSetBgm();
    BattleEndMonitor* monitor = _system->getEndMonitor();
    monitor->startMonitorOfTimer(0.5f, -999.0f);
    monitor->startUpdate();
    monitor->update(1.0f);
    showBattleAt(S::BATTLE_END);

    playToWeb();
    EXPECT_EQ(_audio->musicPath(), kMusic);
    EXPECT_EQ(_audio->musicState(), engine::NullAudioBackend::State::Playing);
}

struct NotificationCase {
    const char* name;
    bool notify;
    BStepID first;
    bool enemiesFall;
    bool unitsFall;
    int vibrations;
};

class BattleEndNotificationTest : public BattleEndStepsTest, public ::testing::WithParamInterface<NotificationCase> {};

TEST_P(BattleEndNotificationTest, TheDeviceVibratesOnceForAJudgedEndWhenAsked)
{
    const NotificationCase& c = GetParam();
    engine::UserDefault::getInstance()->setBoolForKey("battleEndNotification", c.notify);
    setUpBattle(3, {{2, {{"battle_end_result", "9"}}}});
    fall(c.enemiesFall, c.unitsFall);
    showBattleAt(c.first);

    playToWeb();
    // One entry per vibration, each with the single argument 500; for 0 the list is empty and any
    // vibration fails the row.
    const std::vector<std::vector<std::string>> expected(c.vibrations, std::vector<std::string>{"500"});
    EXPECT_EQ(javaCalls("vibrate"), expected);
}

// ContinueAsked passes both CONTINUE and GAME_OVER and still vibrates once. A forced end does not
// vibrate even when asked.
INSTANTIATE_TEST_SUITE_P(
    Ends, BattleEndNotificationTest,
    ::testing::Values(NotificationCase{"ClearAsked", true, S::BATTLE_END, true, false, 1},
                      NotificationCase{"ContinueAsked", true, S::BATTLE_END, false, true, 1},
                      NotificationCase{"ClearNotAsked", false, S::BATTLE_END, true, false, 0},
                      NotificationCase{"GameOverNotAsked", false, S::BATTLE_END, false, true, 0},
                      NotificationCase{"ForcedEndAsked", true, S::BATTLE_END_BY_TIME, false, false, 0}),
    [](const ::testing::TestParamInfo<NotificationCase>& info) { return std::string(info.param.name); });

struct KeepScreenCase {
    const char* name;
    const char* retryOn;
    std::vector<std::vector<std::string>> calls;
};

class BattleClearKeepScreenTest : public BattleEndStepsTest, public ::testing::WithParamInterface<KeepScreenCase> {};

TEST_P(BattleClearKeepScreenTest, TheScreenStaysOnOnlyForAnAutomaticRepeat)
{
    const KeepScreenCase& c = GetParam();
    setUpBattle(3, {{}});
    engine::Dictionary* retry = texts({{"retry_on", c.retryOn}});
    _manager->getStageData()->getBattleQuestRetryData()->setupWithData(retry);
    killAll(_manager->getEnemiesOfStage());
    showBattleAt(S::BATTLE_END);

    // The hand-over's busy indicator takes the lock again on its own.
    playUntil(S::GO_TO_WEB);
    EXPECT_EQ(javaCalls("keepScreen"), c.calls);
    // Played on to the web scene because the result is on file by then; the retry flag must come
    // through unchanged.
    playToWeb();
    EXPECT_EQ(resultField("retry_on"), c.retryOn);
}

// Without a repeat the clear releases the screen once; with one, no such call is made before the
// hand-over.
INSTANTIATE_TEST_SUITE_P(Retry, BattleClearKeepScreenTest,
                         ::testing::Values(KeepScreenCase{"NoRepeat", "0", {{"false"}}},
                                           KeepScreenCase{"AutomaticRepeat", "1", {}}),
                         [](const ::testing::TestParamInfo<KeepScreenCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- the hand-over ----------------------------------------------------------------------------

TEST_F(BattleEndStepsTest, TheHandOverShowsTheWebSceneWithTheResultFieldsOnFile)
{
    setUpBattle(3, {{2, {}}});
    static_cast<BattleCharacter*>(_manager->getUnits()->getObjectAtIndex(1))->die();
    killAll(_manager->getEnemiesOfStage());
    StopWatch* watch = _system->getATManager()->getStopWatch();
    watch->start();
    showBattleAt(S::BATTLE_END);

    playToWeb();
    EXPECT_FALSE(watch->isRunning()) << "the play time stops at the clear";
    EXPECT_EQ(resultField("result"), "1");
    EXPECT_EQ(resultField("key"), "k");
    // One digit per unit, 1 for standing and 0 for fallen: with the second of three dead it is
    // "101", saved in Base64.
    EXPECT_EQ(resultField("my_alives"), engine::Base64::encode("101"));
    EXPECT_EQ(_layer->getStageLayer(), nullptr) << "the battle layer's sub-layers are gone";
    EXPECT_FALSE(_system->hasPendingPostData());
}

TEST_F(BattleEndStepsTest, AFailedLoadGoesBackToTheTitle)
{
    setUpBattle(3, {{}});
    showBattleAt(S::FAILED_LOAD_DATA);

    // This path ends at the title and not at the web scene, so playToWeb does not fit. The helper
    // answers the dialog, and 30 frames, half a second, must be enough.
    EXPECT_TRUE(playWhile([] { return SceneManager::sharedManager()->isRunningScene(scene_def::SCENE_TITLE); }, 30));
    EXPECT_EQ(steps(), (Steps{S::FAILED_LOAD_DATA, S::BACK_TO_TOP}));
    EXPECT_FALSE(std::filesystem::exists(PostData::getWritePath())) << "no result for a battle that never ran";
}

} // namespace
