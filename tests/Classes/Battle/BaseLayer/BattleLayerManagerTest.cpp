/*
 * Checks how the battle system's layer manager passes calls on to the battle layer and its parts,
 * and what it answers when no battle layer is registered. One test runs a table of calls before
 * registration and again after the layer is taken away. Another swaps in a recording party panel
 * to see which refreshes arrive and in what order. The rest use a built stage and read the results
 * from the character views. The manager keeps its battle layer until it is told otherwise, so
 * tests that make their own detach it at the end.
 */
#include "Battle/BaseLayer/BattleLayerManager.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/BattleActionData.h"
#include "Battle/BattleActionResultData.h"
#include "Battle/CharacterCommand.h"
#include "Battle/PartyStatus/BattlePartyStatusLayer.h"
#include "Battle/Stage/BattleBGLayer.h"
#include "Core/Widget/KWLabel.h"
#include "Core/Widget/ScrolledSpriteLayer.h"
#include "support/BattleStageFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::BattleStageFixture;

// The panels' refreshes the manager asks for: (unit number, command id), a result as id -100.
class RecordingPartyStatusLayer : public BattlePartyStatusLayer {
public:
    ENGINE_CREATE_FUNC(RecordingPartyStatusLayer)

    void updateUnitStatusLayer(unsigned int number, BattleActionResultData* /*result*/) override
    {
        // -100 marks a refresh by result. It has to differ from -1, which the manager passes when
        // an action has no command.
        calls.emplace_back(number, -100);
    }
    void updateUnitStatusLayer(unsigned int number, int commandId) override { calls.emplace_back(number, commandId); }

    // Kept in the order of arrival, since the tests compare the whole sequence.
    std::vector<std::pair<unsigned int, int>> calls;
};

// A battle layer whose party panel is the recorder, so the manager's calls end there instead of in
// real panels.
class RoutingBattleLayer : public testsupport::StageBattleLayer {
public:
    ENGINE_CREATE_FUNC(RoutingBattleLayer)

    BattlePartyStatusLayer* getPartyStatusLayer() override { return party.get(); }

    // The recorder is not added as a child, so this reference is what keeps it alive.
    engine::RefPtr<RecordingPartyStatusLayer> party = RecordingPartyStatusLayer::create();
};

using Calls = std::vector<std::pair<unsigned int, int>>;

class BattleLayerManagerTest : public BattleStageFixture {
protected:
    BattleLayerManager* manager() const { return _system->getLayerManager(); }

    static BattleActionResultData* resultOn(int target)
    {
        BattleActionResultData* result = BattleActionResultData::create();
        result->setTargetNumber(target);
        return result;
    }

    // Builds an action with a single command of the given id. 0 stands for no command and leaves
    // the command list unset, which is the case that makes the manager fall back to -1.
    static BattleActionData* actionWithCommand(int commandId)
    {
        BattleActionData* action = BattleActionData::create();
        if (commandId != 0) {
            CharacterCommand* command = CharacterCommand::create();
            engine::Dictionary* data = engine::Dictionary::create();
            // The id is stored as text under "id", and setupWithData turns it back into the number
            // the test later expects.
            data->setObject(engine::String::create(std::to_string(commandId)), "id");
            command->setupWithData(data);
            engine::Array* commands = engine::Array::create();
            commands->addObject(command);
            action->setCommands(commands);
        }
        return action;
    }
};

// Every operation through the battle layer, with what it answers when there is none.
const std::vector<std::pair<const char*, std::function<void(BattleLayerManager*)>>> kEveryCall = {
    {"getters",
     [](BattleLayerManager* m) {
         // Without a battle layer the getters answer null, so callers have to check. In the
         // entries below, isFinishRunAction answers true, so a step that waits for running actions
         // goes on, and isPlayingEnemyDead answers false for the same reason.
         EXPECT_EQ(m->getStageLayer(), nullptr);
         EXPECT_EQ(m->getATLayer(), nullptr);
         EXPECT_EQ(m->getPartyStatusLayer(), nullptr);
         EXPECT_EQ(m->getStageInfoLayer(), nullptr);
     }},
    {"isFinishRunAction", [](BattleLayerManager* m) { EXPECT_TRUE(m->isFinishRunAction()); }},
    {"isPlayingEnemyDead", [](BattleLayerManager* m) { EXPECT_FALSE(m->isPlayingEnemyDead()); }},
    {"setupForBeforeAction", [](BattleLayerManager* m) { m->setupForBeforeAction(); }},
    {"setupForBeforePlay", [](BattleLayerManager* m) { m->setupForBeforePlay(); }},
    {"setupForAfterPlay", [](BattleLayerManager* m) { m->setupForAfterPlay(); }},
    {"setupForAfterAction", [](BattleLayerManager* m) { m->setupForAfterAction(); }},
    {"setupForEnemiesByStageNum", [](BattleLayerManager* m) { m->setupForEnemiesByStageNum(0); }},
    {"setupForBeforeResurrection", [](BattleLayerManager* m) { m->setupForBeforeResurrection(); }},
    {"updateCharacterLayers",
     [](BattleLayerManager* m) { m->updateCharacterLayers(BattleActionResultData::create()); }},
    {"applyFinishActionResultsOnLayer",
     [](BattleLayerManager* m) { m->applyFinishActionResultsOnLayer(engine::Array::create(), 1); }},
    {"updateUnitStatusLayer", [](BattleLayerManager* m) { m->updateUnitStatusLayer(1, BattleActionData::create()); }},
    {"updateHPLayersOfCharacter", [](BattleLayerManager* m) { m->updateHPLayersOfCharacter(1, 0); }},
    {"updateHPDisplayOfUnits", [](BattleLayerManager* m) { m->updateHPDisplayOfUnits(); }},
    {"updateHPDisplayOfEnemies", [](BattleLayerManager* m) { m->updateHPDisplayOfEnemies(); }},
    {"startMovieOfStageInfo", [](BattleLayerManager* m) { m->startMovieOfStageInfo(); }},
    {"startMovieOfPVPStageInfo", [](BattleLayerManager* m) { m->startMovieOfPVPStageInfo(); }},
    {"tutoStartMovieOfStageInfo", [](BattleLayerManager* m) { m->tutoStartMovieOfStageInfo(); }},
    {"tutoStartMovieOfStageInfoToAfter", [](BattleLayerManager* m) { m->tutoStartMovieOfStageInfoToAfter(); }},
};

TEST_F(BattleLayerManagerTest, EveryCallBeforeABattleLayerRegistersAndAfterItIsGoneChangesNothing)
{
    // Two units, numbered 1 and 2, against two enemies, numbered 11 and 12.
    setUpBattle(2, {2});
    for (const auto& [name, call] : kEveryCall) {
        // The calls share one loop, so the trace is what names the failing entry.
        SCOPED_TRACE(name);
        call(manager());
    }
    // The calls must not push the battle on to another step either.
    EXPECT_EQ(_system->getReservedStep(), 0);

    buildStage();
    // A layer was registered by buildStage. Once it is cleared, the same answers are expected
    // again, so nothing reached through the old layer may be kept by the manager.
    manager()->setBattleLayer(nullptr);
    for (const auto& [name, call] : kEveryCall) {
        SCOPED_TRACE(std::string("after: ") + name);
        call(manager());
    }
}

TEST_F(BattleLayerManagerTest, UnitPanelsAreRefreshedForUnitNumbersOnlyWithTheLastCommandOfTheAction)
{
    setUpBattle(2, {2});
    engine::Director::getInstance()->runWithScene(KWScene::create());
    engine::RefPtr<RoutingBattleLayer> layer = RoutingBattleLayer::create();
    // Set-up is what registers the layer with the manager; the test never hands it over itself.
    layer->setupForInit();
    std::vector<std::pair<unsigned int, int>>& calls = layer->party->calls;

    manager()->updateUnitStatusLayer(2, actionWithCommand(77));
    manager()->updateUnitStatusLayer(1, actionWithCommand(0));
    manager()->updateUnitStatusLayer(1);
    manager()->updateUnitStatusLayer(11, actionWithCommand(77));
    // Unit 2 gets its command's id 77. An action without commands and a missing action both give
    // -1. Number 11 is an enemy and has no panel, so its call leaves no entry.
    EXPECT_EQ(calls, (Calls{{2, 77}, {1, -1}, {1, -1}}));

    // calls refers to the recorder's own list, so clearing it starts the next check from nothing.
    calls.clear();
    manager()->updateCharacterLayers(resultOn(12));
    manager()->updateCharacterLayers(resultOn(2));
    // The result for enemy 12 is dropped before it reaches the panels.
    EXPECT_EQ(calls, (Calls{{2, -100}}));

    calls.clear();
    engine::Array* results = engine::Array::create();
    results->addObject(resultOn(1));
    results->addObject(resultOn(11));
    results->addObject(resultOn(2));
    manager()->applyFinishActionResultsOnLayer(results, 2);
    // The results are passed on in list order without enemy 11. After them the unit given as
    // second argument, 2, is refreshed once more by command, here with -1.
    EXPECT_EQ(calls, (Calls{{1, -100}, {2, -100}, {2, -1}}));
    // The layer is released when this test body ends, while the manager belongs to the fixture and
    // lives on, so it must let go first.
    manager()->setBattleLayer(nullptr);
}

TEST_F(BattleLayerManagerTest, HPRoutingReachesTheViewOfTheNumberOnEitherSide)
{
    setUpBattle(2, {2});
    buildStage();
    for (int number : {2, 12}) {
        // The label is changed by the manager's call, not by the damage: 100 - 30 = 70 is read
        // after the difference of 0 has been passed on.
        character(number)->receiveDamage(30);
        manager()->updateHPLayersOfCharacter(number, 0);
        EXPECT_EQ(view(static_cast<unsigned int>(number))->getHPLabel()->getString(), "70") << number;
    }
    EXPECT_EQ(view(1)->getHPLabel()->getString(), "100");
    manager()->updateHPLayersOfCharacter(12, -20);
    // The second argument is added for display: the enemy stands at 70 and the label shows 70 - 20
    // = 50, with no further damage received.
    EXPECT_EQ(view(12)->getHPLabel()->getString(), "50");
    // A number without a view changes no view.
    manager()->updateHPLayersOfCharacter(30, -20);
    EXPECT_EQ(view(11)->getHPLabel()->getString(), "100");
}

TEST_F(BattleLayerManagerTest, TheStageStartMovieScrollsTheStageAndDashesTheUnitsInBeforeTheyIdle)
{
    setUpBattle(2, {2});
    buildStage();
    manager()->startMovieOfStageInfo();
    // The floor scrolls at the front speed (stored negated: the row moves left).
    EXPECT_FLOAT_EQ(_stage->getBGLayer()->getBackGroundByType(BattleBGLayer::BG_TYPE_FLOOR)->getScrollSpeed(), -10.0f);
    // The movie's effect on the units is read one frame after the start.
    _driver.stepFrames(1);
    auto motionOf = [&](unsigned int number) {
        BattleCharacterMotion* motion = view(number)->getMotion();
        // 0 stands for a view without a motion, which is what the empty place 3 shows.
        return motion ? motion->getID() : 0;
    };
    EXPECT_EQ(motionOf(1), BattleCharacterMotionCreator::kDash);
    EXPECT_EQ(motionOf(2), BattleCharacterMotionCreator::kDash);
    EXPECT_EQ(motionOf(3), 0) << "a dummy stays still";
    // Long enough for the run-in to be over, so that unit 1 has changed from the dash to its
    // idling.
    _driver.stepSeconds(3.7);
    EXPECT_EQ(motionOf(1), view(1)->getMotionIDOfIdling()) << "the idling its command asks for";

    // The PvP movie leaves the stage and the units as they are.
    // A motion takes its id at its set-up.
    BattleCharacterMotion* win = BattleCharacterMotionCreator::createByID(BattleCharacterMotionCreator::kWin);
    win->setup(view(1), nullptr, nullptr);
    // The win motion serves as a marker: it is neither the dash nor the idling, so a movie that
    // touched unit 1 would replace it and be noticed.
    view(1)->playMotion(win);
    manager()->startMovieOfPVPStageInfo();
    _driver.stepFrames(2);
    EXPECT_EQ(motionOf(1), BattleCharacterMotionCreator::kWin);
}

} // namespace
