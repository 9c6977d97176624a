#include "Classes/Battle/BaseLayer/BattleServerFixture.h"

#include "Battle/Action/BattleActionDirector.h"
#include "Battle/BattleActionData.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/CharacterCommand.h"
#include "Battle/PartyStatus/BattlePartyStatusLayer.h"
#include "Battle/PartyStatus/BattleUnitStatusLayer.h"
#include "Battle/PartyStatus/CommandButton.h"
#include "Battle/PartyStatus/CommandSelector.h"
#include "Battle/Step/BattleStepProgressors.h"
#include "Battle/Tutorial/BattleTutoInfoLayer.h"
#include "Battle/Tutorial/BattleTutoLayer.h"
#include "Battle/Tutorial/BattleTutoScene.h"
#include "Connection/PostData.h"
#include "Core/Widget/KWAlertLayer.h"
#include "support/LogCapture.h"
#include "support/NodeSearch.h"
#include "support/TouchInjector.h"
#include "support/TreeDumpReader.h"

#include "engine/platform/Random.h"
#include "engine/render/TreeDump.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using testsupport::DumpNode;
using testsupport::DumpTree;

constexpr int kBoss = 11;
constexpr int kLastStep = BattleTutoInfoLayer::kEndStep;

// The steps that wait for the player to tap the explanation away; the others end by themselves
// (a battle event) or by a command choice.
const std::set<int> kTapSteps = {1,  2,  4,  5,  6,  7,  8,  11, 15, 19, 20, 25, 28, 29, 30, 32, 33, 34, 38,
                                 39, 40, 41, 43, 44, 45, 46, 47, 48, 49, 50, 51, 53, 54, 57, 58, 59, 61};
// The command the explanation asks for at its command steps: the panel (from the left) and the
// command's tag.
struct Choice {
    int panel;
    int tag;
};
const std::map<int, Choice> kChoices = {
    {12, {1, 1003}}, {16, {2, 1003}}, {21, {2, 1002}}, {24, {3, 1004}}, {35, {0, 1003}}};
// The steps whose explanation has timelines of its own in the overlay's layout; every other step
// shows the step-0 ones.
const std::set<int> kOwnTimelines = {1, 12, 55, 61};

// What one tutorial step showed and did.
struct StepSeen {
    std::vector<std::string> timelines; // the overlay's timelines in order, repeats dropped
    int wave = -1;                      // the wave running when the step began
    BStepID endedIn = BStepID::INVALID; // the battle step in which its end timeline began
    int waveAtEnd = -1;
    float textOpacity = 0.0f; // the highest opacity of the step's own explanation text
};

// One action the battle played: who, with which command, at which tutorial step.
struct ActionSeen {
    int step = 0;
    int wave = 0;
    int executor = 0;
    int command = 0;
    float mpBefore = 0.0f;
};

// The tutorial battle from its scene (9), on the loopback game server with the real tutorial
// layouts of the pack, played at 1/60 s by a player who taps each explanation away once it loops
// and taps the commands it asks for.
class TutorialRoadTest : public BattleServerFixture {
protected:
    void SetUp() override
    {
        BattleServerFixture::SetUp();
        // The third wave's targets are drawn: held at the middle, the road is the same each run.
        engine::Random::holdAtMiddle(true);
    }
    void TearDown() override
    {
        engine::Random::holdAtMiddle(false);
        BattleServerFixture::TearDown();
    }

    // The start reply kept as the web layer keeps it, then the tutorial scene on screen.
    void enterTutorial()
    {
        engine::UserDefault::getInstance()->setIntegerForKey("autoBattleMode", 0);
        ASSERT_TRUE(battle()->getDataManager()->saveBattleDataWithString(
            testsupport::serverFixtureText("battle_tuto_start.json")));
        KWScene* scene = SceneManager::sharedManager()->create(scene_def::SCENE_BATTLE_TUTORIAL);
        ASSERT_NE(dynamic_cast<BattleTutoScene*>(scene), nullptr);
        director()->runWithScene(scene);
        _driver.stepFrames(1);
        // The tutorial spends no stamina.
        battle()->getDataManager()->setStaminaConnectionFlag(false);
    }

    BattleTutoLayer* tutoLayer() const
    {
        auto* scene = dynamic_cast<KWScene*>(director()->getRunningScene());
        return scene ? dynamic_cast<BattleTutoLayer*>(scene->getRunningLayer()) : nullptr;
    }
    BattleTutoInfoLayer* overlay() const
    {
        BattleTutoLayer* layer = tutoLayer();
        return layer ? layer->getTutoInfoLayer() : nullptr;
    }
    CommandSelector* commandsOfPanel(int panel) const
    {
        BattleTutoLayer* layer = tutoLayer();
        BattlePartyStatusLayer* party = layer ? layer->getPartyStatusLayer() : nullptr;
        if (party == nullptr || panel >= static_cast<int>(party->getUnitStatusLayers().size())) {
            return nullptr;
        }
        return party->getUnitStatusLayers()[static_cast<std::size_t>(panel)]->getCommandsLayer();
    }
    // Taps the OK button of the alert on screen; false when none shows.
    bool tapAlertOk()
    {
        engine::Node* alert = testsupport::findTagged(director()->getRunningScene(), KWAlertLayer::kTagAlert);
        engine::Node* ok = testsupport::findTagged(alert, KWAlertLayer::kTagOkButton);
        if (ok == nullptr) {
            return false;
        }
        _touches.tap(ok);
        return true;
    }
    std::vector<server::LoopbackGameServer::Request> requestsOn(const std::string& path) const
    {
        std::vector<server::LoopbackGameServer::Request> found;
        for (const server::LoopbackGameServer::Request& request : _server.requests()) {
            if (request.path == path) {
                found.push_back(request);
            }
        }
        return found;
    }
    static std::size_t pendingFields()
    {
        std::unique_ptr<PostData> pending = PostData::createWithLoadData();
        return pending->getPostDatas()->count();
    }
    // Frames (letting the web view's requests come back) until the condition holds.
    bool framesUntil(const std::function<bool()>& condition, int maxFrames = 600)
    {
        return _driver.stepUntil(condition, maxFrames, std::chrono::seconds(10), [] { return true; });
    }

    bool webShown() const { return SceneManager::sharedManager()->isRunningScene(scene_def::SCENE_WEB); }
    int wave() const { return battle()->getDataManager()->getRunningBattleDataIndex(); }
    BattleCharacter* character(int number) const { return battle()->getDataManager()->getCharacterByNumber(number); }

    // The player's part before a frame: true when it tapped (the tap ran its own frames).
    bool playerActs(int step, const std::string& timeline)
    {
        if (timeline.find("_loop") == std::string::npos) {
            return false;
        }
        if (auto choice = kChoices.find(step); choice != kChoices.end()) {
            CommandSelector* commands = commandsOfPanel(choice->second.panel);
            if (commands == nullptr || commands->getSelectedCommandTag() == choice->second.tag) {
                return false;
            }
            _touches.tap(commands->getCommandButtonByIndex(choice->second.tag - 1001));
            _choicesTapped.push_back(step);
            return true;
        }
        if (kTapSteps.count(step) == 0 || overlay() == nullptr) {
            return false;
        }
        _touches.tap(overlay()->getCcbTotuSkipButton());
        return true;
    }

    // Plays the tutorial to the web scene, reading every frame's dump.
    void play(int maxFrames = 12000)
    {
        int lastStep = -1;
        bool acting = false;
        float mpBefore = 0.0f;
        for (int frame = 0; frame < maxFrames && !webShown(); ++frame) {
            const DumpTree tree(engine::dumpTree(director()->getRunningScene()));
            const int step = BattleTutoScene::_step;
            const std::vector<int> overlays = tree.ofKind("BattleTutoInfoLayer");
            const std::string timeline = overlays.empty() ? "" : tree.nodes()[overlays.front()].field("timeline");
            StepSeen& seen = _steps[step];
            if (step != lastStep) {
                _order.push_back(step);
                seen.wave = wave();
                lastStep = step;
            }
            if (!timeline.empty() && (seen.timelines.empty() || seen.timelines.back() != timeline)) {
                seen.timelines.push_back(timeline);
                if (timeline.find("_end") != std::string::npos) {
                    seen.endedIn = battle()->getStep();
                    seen.waveAtEnd = wave();
                }
            }
            readFrame(tree, step, seen);

            BattleActionDirector* director = battle()->getActionDirector();
            BattleActionData* action = director ? director->getRunningActionData() : nullptr;
            if (action != nullptr && !acting && !action->getActionIds().empty()) {
                CharacterCommand* command = action->getCommand(action->getActionIds().front());
                _actions.push_back(
                    {step, wave(), action->getActionCharaNumber(), command ? command->getID() : 0, mpBefore});
            }
            acting = action != nullptr;
            if (BattleCharacter* first = character(1); first != nullptr && !acting) {
                mpBefore = first->getMP();
            }
            if (!playerActs(step, timeline)) {
                _driver.stepFrames(1);
            }
        }
    }

    // What the frame's dump shows beyond the overlay's timeline.
    void readFrame(const DumpTree& tree, int step, StepSeen& seen)
    {
        const bool loading = !tree.ofKind("BattleDataSettingLayer").empty();
        if (loading) {
            _loadingFrames.push_back(battle()->getStep());
            for (int picture : tree.ofKind("BattleLoadingImageLayer")) {
                _loadingPictureShown = _loadingPictureShown || tree.shown(picture);
            }
        }
        // The step's own explanation text, as its timelines fade it in.
        static const std::map<int, std::string> texts = {{1, "Welcome to your first battle!"},
                                                         {12, "Choose the third command of the second unit."},
                                                         {55, "Finish the boss with the strongest command!"},
                                                         {61, "The battle is over!"}};
        if (auto text = texts.find(step); text != texts.end()) {
            for (const DumpNode& node : tree.nodes()) {
                if (node.kind == "Label" && node.field("text") == text->second) {
                    seen.textOpacity = std::max(seen.textOpacity, std::stof(node.field("opacity")));
                }
            }
        }
        for (int number = 1; number <= 4; ++number) {
            if (BattleCharacter* unit = character(number)) {
                _unitHPs[wave()][number] = unit->getHP();
            }
        }
        if (wave() == 2) {
            if (BattleCharacter* boss = character(kBoss)) {
                _bossHP = boss->getHP();
            }
            if (const DumpNode* boss = tree.view(kBoss)) {
                const std::string motion = boss->field("motion");
                if (!motion.empty() && (_bossMotions.empty() || _bossMotions.back() != motion)) {
                    _bossMotions.push_back(motion);
                }
            }
        }
        if (step == BattleTutoInfoLayer::kBossAttackStep) {
            for (int effect : tree.ofKind("BattleCCBEffectStage")) {
                for (int below : tree.below(effect)) {
                    const DumpNode& node = tree.nodes()[static_cast<std::size_t>(below)];
                    if (node.field("image") == "images/battle/fx_hit.png") {
                        _bossAttackOpacities.push_back(std::stoi(node.field("opacity")));
                    }
                }
            }
        }
    }

    // The first action that began at that tutorial step.
    const ActionSeen* actionAt(int step) const
    {
        for (const ActionSeen& action : _actions) {
            if (action.step == step) {
                return &action;
            }
        }
        return nullptr;
    }
    std::string expectedTimeline(int step, const char* part) const
    {
        return "step_" + std::to_string(kOwnTimelines.count(step) ? step : 0) + part;
    }

    std::map<int, StepSeen> _steps;
    std::vector<int> _order;
    std::vector<ActionSeen> _actions;
    std::vector<int> _choicesTapped;
    std::vector<BStepID> _loadingFrames;
    bool _loadingPictureShown = false;
    std::vector<std::string> _bossMotions;
    int _bossHP = -1;
    // The units' HP as each wave left them.
    std::map<int, std::map<int, int>> _unitHPs;
    std::vector<int> _bossAttackOpacities;
};

TEST_F(TutorialRoadTest, TheTutorialPlaysItsScriptFromItsSceneToTheTutorialPage)
{
    testsupport::LogCapture log;
    enterTutorial();
    play();
    ASSERT_TRUE(webShown()) << "stuck at tutorial step " << BattleTutoScene::_step << " in battle step "
                            << BattleStepProgressors::getStepString(static_cast<int>(battle()->getStep()));

    // Every step of the script, once each and in order, to its end.
    std::vector<int> expectedOrder;
    for (int step = 0; step <= kLastStep; ++step) {
        expectedOrder.push_back(step);
    }
    if (!_order.empty() && _order.back() != kLastStep) {
        // The end's own frame hands over to the web scene at once.
        _order.push_back(kLastStep);
    }
    EXPECT_EQ(_order, expectedOrder);

    // Each step shows its explanation's timelines (its own, else step 0's): the intro, then the
    // loop for as long as it waits, then the end that leads to the next step. Step 60 waits for
    // the boss's attack, after which the script moves on without an end.
    for (int step = 0; step < kLastStep; ++step) {
        const std::vector<std::string>& timelines = _steps[step].timelines;
        ASSERT_FALSE(timelines.empty()) << "step " << step;
        EXPECT_EQ(timelines.front(), expectedTimeline(step, "_intro")) << "step " << step;
        const char* last = step == BattleTutoInfoLayer::kBossAttackStep ? "_loop" : "_end";
        EXPECT_EQ(timelines.back(), expectedTimeline(step, last)) << "step " << step;
        for (const std::string& name : timelines) {
            EXPECT_EQ(name.rfind(expectedTimeline(step, "_"), 0), 0u) << "step " << step << ": " << name;
        }
    }
    // The steps with texts of their own fade them in.
    for (int step : kOwnTimelines) {
        EXPECT_GE(_steps[step].textOpacity, 200.0f) << "step " << step;
    }

    // The loading screen (the picture of the default loading id) shows while the data is set up
    // and has gone before the first wave.
    ASSERT_FALSE(_loadingFrames.empty());
    EXPECT_TRUE(_loadingPictureShown);
    for (BStepID step : _loadingFrames) {
        EXPECT_EQ(step, BStepID::INIT);
    }

    // The explanations end on the battle's events: the first turn, each action started, the waves
    // cleared (into the next wave), the boss at 1 HP, its revival.
    struct Ending {
        int step;
        std::set<BStepID> in;
        int wave;
    };
    const std::set<BStepID> actionSteps = {BStepID::BATTLE_IN_ACTION, BStepID::BATTLE_FINISH_ACTION};
    const std::set<BStepID> atSteps = {BStepID::BATTLE_PROGRESS_AT};
    const std::vector<Ending> endings = {
        {0, {BStepID::SETUP_STAGE_INFO}, 0},
        {3, atSteps, 0},
        {9, actionSteps, 0},
        {10, atSteps, 0},
        {13, actionSteps, 0},
        {14, atSteps, 0},
        {17, actionSteps, 0},
        {18, atSteps, 0},
        {22, actionSteps, 0},
        {23, atSteps, 0},
        {26, actionSteps, 0},
        {27, {BStepID::SETUP_STAGE}, 1},
        {31, atSteps, 1},
        {36, actionSteps, 1},
        {37, {BStepID::SETUP_STAGE}, 2},
        {42, atSteps, 2},
        {52, atSteps, 2},
        {55, {BStepID::RESURRECTION}, 2},
        {56, atSteps, 2},
    };
    for (const Ending& ending : endings) {
        const StepSeen& seen = _steps[ending.step];
        EXPECT_TRUE(ending.in.count(seen.endedIn))
            << "step " << ending.step << " ended in "
            << BattleStepProgressors::getStepString(static_cast<int>(seen.endedIn));
        EXPECT_EQ(seen.waveAtEnd, ending.wave) << "step " << ending.step;
    }
    // The explanations between them wait in the battle's pause.
    for (int step : kTapSteps) {
        if (step > 2) {
            EXPECT_EQ(_steps[step].endedIn, BStepID::BATTLE_PAUSE) << "step " << step;
        }
    }
    for (int step : {4, 12, 24}) {
        EXPECT_EQ(_steps[step].wave, 0) << "step " << step;
    }
    for (int step : {28, 31, 35}) {
        EXPECT_EQ(_steps[step].wave, 1) << "step " << step;
    }
    for (int step : {38, 42, 52, 55, 60, 61}) {
        EXPECT_EQ(_steps[step].wave, 2) << "step " << step;
    }

    // Each command step waited for the player's tap on the asked command, which its panel keeps.
    EXPECT_EQ(_choicesTapped, (std::vector<int>{12, 16, 21, 24, 35}));

    // The actions that end the explanations are the script's: the first unit's first command, the
    // second unit's third; the last attack is the first unit's strongest command at full MP.
    ASSERT_NE(actionAt(9), nullptr);
    EXPECT_EQ(actionAt(9)->executor, 1);
    EXPECT_EQ(actionAt(9)->command, 101);
    ASSERT_NE(actionAt(13), nullptr);
    EXPECT_EQ(actionAt(13)->executor, 2);
    EXPECT_EQ(actionAt(13)->command, 103);
    const ActionSeen* last = actionAt(BattleTutoInfoLayer::kLastAttackStep);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->executor, 1);
    EXPECT_EQ(last->command, 104);
    EXPECT_FLOAT_EQ(last->mpBefore, 400.0f);
    // In the first wave the enemies attack the fourth unit only.
    const std::map<int, int>& firstWave = _unitHPs[0];
    EXPECT_EQ(firstWave.at(1), 400);
    EXPECT_EQ(firstWave.at(2), 400);
    EXPECT_EQ(firstWave.at(3), 400);
    EXPECT_LT(firstWave.at(4), 400);
    // In the third wave no unit falls, however the draws go.
    for (const auto& [number, hp] : _unitHPs[2]) {
        EXPECT_GT(hp, 0) << "unit " << number;
    }

    // The boss fell to the last attack, came back and played its last attack: one effect fading
    // in and out again.
    const std::vector<std::string> expectedMotions = {"dead", "resurrection"};
    std::vector<std::string> fallAndRevival;
    for (const std::string& motion : _bossMotions) {
        if ((motion == "dead" || motion == "resurrection") &&
            (fallAndRevival.empty() || fallAndRevival.back() != motion)) {
            fallAndRevival.push_back(motion);
        }
    }
    ASSERT_GE(fallAndRevival.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(fallAndRevival.end() - 2, fallAndRevival.end()), expectedMotions);
    EXPECT_EQ(_bossMotions.back(), "resurrection");
    EXPECT_EQ(_bossHP, 700);
    ASSERT_FALSE(_bossAttackOpacities.empty());
    EXPECT_EQ(*std::max_element(_bossAttackOpacities.begin(), _bossAttackOpacities.end()), 255);
    EXPECT_LT(_bossAttackOpacities.back(), 255);

    // The web scene opens the tutorial page with the tutorial's fields, once; the page taken, the
    // fields are gone from the post file.
    ASSERT_TRUE(framesUntil([&] { return !requestsOn("tuto/index/2").empty(); }));
    _driver.stepUntil([] { return false; }, 60, std::chrono::seconds(2), [] { return true; });
    const std::vector<server::LoopbackGameServer::Request> pages = requestsOn("tuto/index/2");
    ASSERT_EQ(pages.size(), 1u);
    const std::map<std::string, std::string> expected = {
        {"key", "tut0ria1"}, {"result", "1"}, {"comb", "0"}, {"damage", "0"}, {"damage_comb", "0"}};
    for (const auto& [name, value] : expected) {
        EXPECT_EQ(pages.front().field(name).value_or("(none)"), value) << name;
    }
    EXPECT_EQ(pages.front().queryField("bgm").value_or(""), "9");
    EXPECT_EQ(pendingFields(), 0u);
    // The battle's key went to the post file and the server only.
    EXPECT_FALSE(log.contains("tut0ria1"));
}

// The player skips the tutorial from its first explanation: the confirmation's OK ends it as a
// clear. The tutorial page fails to load at first: its fields stay on file until the retry has
// brought them to the server.
TEST_F(TutorialRoadTest, ASkippedTutorialKeepsItsResultUntilTheServerHasTakenIt)
{
    _server.failPath("tuto/index/2", server::LoopbackGameServer::Fault::serverError(503));
    enterTutorial();
    ASSERT_TRUE(framesUntil([&] { return BattleTutoScene::_step == 1 && overlay() != nullptr; }, 1200));
    _touches.tap(overlay()->getTutorialSkipButton());
    ASSERT_TRUE(tapAlertOk()) << "the skip asks first";
    ASSERT_TRUE(framesUntil([&] { return webShown(); }, 120));

    ASSERT_TRUE(
        framesUntil([&] { return testsupport::findTagged(director()->getRunningScene(), KWAlertLayer::kTagAlert); }));
    ASSERT_EQ(requestsOn("tuto/index/2").size(), 1u);
    EXPECT_EQ(pendingFields(), 5u) << "the server never took the result";

    _server.clearFaults();
    ASSERT_TRUE(tapAlertOk()) << "the failed page offers a retry";
    ASSERT_TRUE(framesUntil([&] { return pendingFields() == 0; }));
    const std::vector<server::LoopbackGameServer::Request> tries = requestsOn("tuto/index/2");
    ASSERT_EQ(tries.size(), 2u);
    for (const server::LoopbackGameServer::Request& request : tries) {
        EXPECT_EQ(request.field("key").value_or(""), "tut0ria1");
        EXPECT_EQ(request.field("result").value_or(""), "1");
    }
}

} // namespace
