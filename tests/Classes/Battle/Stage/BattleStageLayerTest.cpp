/*
 * Runs the battle stage frame by frame and checks what it puts where and when: formation places,
 * enemy waves, spaced entries, the background, the layout with the retry open, deaths with their
 * drops, and the battle-end counters. Tests share one path: setUpBattle() prepares the data,
 * buildStage() makes _stage from it, then the test calls stage methods and steps _driver so that
 * delayed work can happen. Whatever the stage takes in while it is built, such as a saved
 * formation or a debug switch, has to be written before buildStage(). Units are numbered from 1
 * and enemies from 11.
 */
#include "Battle/Stage/BattleStageLayer.h"

#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/AT/BenchWarmerDisplay.h"
#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/BattleFormationDummy.h"
#include "Battle/BattleFormationSource.h"
#include "Battle/Stage/BattleActInfoLayer.h"
#include "Battle/Stage/BattleBGLayer.h"
#include "Battle/Stage/BattleClearTimeRecord.h"
#include "Battle/Stage/BattleComboLayer.h"
#include "Battle/Stage/BattleEnemyLayer.h"
#include "Battle/Stage/BattleHeaderItem.h"
#include "Battle/Stage/BattleStageHeaderLayer.h"
#include "Core/Widget/KWLabel.h"
#include "Core/Widget/ScrolledSpriteLayer.h"
#include "support/BattleStageFixture.h"
#include "support/DebugTools.h"

#include "engine/base/Value.h"
#include "engine/render/TreeDump.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using testsupport::BattleStageFixture;

class BattleStageLayerTest : public BattleStageFixture {
protected:
    // The saved formation's party places.
    static void saveFormation(const std::vector<engine::Point>& points)
    {
        engine::ValueVector places;
        for (const engine::Point& point : points) {
            engine::ValueMap place;
            // The coordinates are stored as text; to_string writes 120 as "120.000000", so the
            // whole numbers used in the cases come back exactly and can be compared for equality.
            place["x"] = engine::Value(std::to_string(point.x));
            place["y"] = engine::Value(std::to_string(point.y));
            places.emplace_back(place);
        }
        // "party" holds a list of formations, each a list of places, so the one formation is
        // wrapped once more.
        engine::ValueVector party;
        party.emplace_back(places);
        BattleFormationSource source;
        source.set("party", engine::Value(party));
        // A failure here leaves only this helper; the calling test runs on and then fails on the
        // places.
        ASSERT_TRUE(source.save());
    }

    static std::vector<engine::Point> builtInParty(int count)
    {
        std::vector<engine::Point> points;
        // Fills the points with the built-in places for that many units. The layout depends on the
        // count, so callers pass the number of fielded units and not the party size.
        BattleFormationDummy::createPositionListForParty(points, count);
        return points;
    }

    // The ID of the motion the character's view is playing, or 0 when it has none.
    int motionOf(unsigned int number) const
    {
        BattleCharacterMotion* motion = view(number)->getMotion();
        return motion ? motion->getID() : 0;
    }
};

// ---- formations -------------------------------------------------------------------------------

struct FormationCase {
    const char* name;
    // Party size. Only the first five are fielded; the rest go to the bench.
    int units;
    // Places written to the saved formation before the stage is built; empty means that the test
    // saves none.
    std::vector<engine::Point> saved;
    // Whose places the fielded units take: the saved ones, or the built-in ones for that many.
    bool expectSaved;
};

class BattleStageFormationTest : public BattleStageLayerTest, public ::testing::WithParamInterface<FormationCase> {};

TEST_P(BattleStageFormationTest, FieldedUnitsStandOnTheirFormationPlacesAndTheBenchWaitsOffStage)
{
    const FormationCase& c = GetParam();
    // Has to come before buildStage(), which gives the units their places.
    if (!c.saved.empty()) {
        saveFormation(c.saved);
    }
    setUpBattle(c.units, {1});
    buildStage();

    const int fielded = std::min(c.units, 5);
    const std::vector<engine::Point> places = c.expectSaved ? c.saved : builtInParty(fielded);
    // Fatal, because places is indexed by unit number below.
    ASSERT_GE(static_cast<int>(places.size()), fielded);
    for (int number = 1; number <= c.units; ++number) {
        BattleCharacterLayer* unit = view(static_cast<unsigned int>(number));
        ASSERT_NE(unit, nullptr) << number;
        // Numbers from 6 up are on the bench: parked at (-200, -200), disabled, and with a fixed z
        // order instead of one derived from a place.
        if (number > 5) {
            EXPECT_EQ(unit->getDefaultPosition(), engine::Vec2(-200.0f, -200.0f)) << number;
            EXPECT_EQ(unit->getDefaultZOrder(), 100) << number;
            EXPECT_FALSE(unit->isEnable()) << number;
            continue;
        }
        const engine::Point& place = places[static_cast<std::size_t>(number - 1)];
        EXPECT_EQ(unit->getDefaultPosition(), place) << number;
        // The z order falls as y rises, so units lower on the screen are drawn in front: y 120
        // gives 280 and y 60 gives 340. The cast drops any fraction.
        EXPECT_EQ(unit->getDefaultZOrder(), static_cast<int>(400.0f - place.y)) << number;
        EXPECT_EQ(unit->getLocalZOrder(), unit->getDefaultZOrder()) << number;
        EXPECT_TRUE(unit->isEnable()) << number;
    }
    // The slots past the party show disabled dummies.
    auto* last = dynamic_cast<BattleCharacterLayer*>(_stage->getUnitLayers()->getObjectAtIndex(9));
    // There are ten slots whatever the party size. No case fields ten units, so the slot at index
    // 9 is expected to be disabled in all of them.
    EXPECT_EQ(_stage->getUnitLayers()->count(), 10u);
    EXPECT_EQ(c.units < 10, !last->isEnable());
    std::vector<int> bench;
    // Seven units give the bench 6 and 7; a party of five or fewer gives an empty list.
    for (int number = 6; number <= c.units; ++number) {
        bench.push_back(number);
    }
    EXPECT_EQ(_stage->getBenchWarmerDisplay()->getNumbers(), bench);
}

const std::vector<engine::Point> kThreePlaces = {{100.0f, 120.0f}, {150.0f, 60.0f}, {200.0f, 180.0f}};
const std::vector<engine::Point> kFivePlaces = {
    {100.0f, 120.0f}, {150.0f, 60.0f}, {200.0f, 180.0f}, {250.0f, 90.0f}, {300.0f, 150.0f}};

// Saved places count only if there are enough for the fielded units. Three places serve a party of
// three, but with four units none of them is used and all four stand on built-in places. Five
// places are enough for seven units, because two of those wait on the bench.
INSTANTIATE_TEST_SUITE_P(Parties, BattleStageFormationTest,
                         ::testing::Values(FormationCase{"ThreeBuiltIn", 3, {}, false},
                                           FormationCase{"FiveBuiltIn", 5, {}, false},
                                           FormationCase{"SevenBuiltInForFive", 7, {}, false},
                                           FormationCase{"ThreeSaved", 3, kThreePlaces, true},
                                           FormationCase{"SevenSavedFive", 7, kFivePlaces, true},
                                           FormationCase{"FourWithTooFewSaved", 4, kThreePlaces, false}),
                         [](const ::testing::TestParamInfo<FormationCase>& info) { return info.param.name; });

TEST_F(BattleStageLayerTest, AWaveOfFourShowsFourEnemiesAndDisabledDummiesInTheOtherSlots)
{
    // Two waves, the first with four enemies and the second with two.
    setUpBattle(3, {4, 2});
    buildStage();
    std::vector<engine::Point> places;
    BattleFormationDummy::createPositionListForEnemy(places, 4);
    // One slot more than on the unit side: eleven views, filled from the front, so slot i of the
    // first four shows enemy 11 + i.
    ASSERT_EQ(_stage->getEnemyLayers()->count(), 11u);
    for (unsigned int i = 0; i < 11; ++i) {
        auto* enemy = dynamic_cast<BattleCharacterLayer*>(_stage->getEnemyLayers()->getObjectAtIndex(i));
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->isEnable(), i < 4) << i;
        if (i < 4) {
            EXPECT_EQ(enemy->getTargetCharacterNumber(), 11 + i);
        }
    }

    // Waves are numbered from 0. After this call the four enemies are expected to be visible on
    // the built-in places for a group of four, enemy 11 on the first of them.
    _stage->setupForEnemiesByStageNum(0);
    for (unsigned int number = 11; number < 15; ++number) {
        EXPECT_TRUE(view(number)->isVisible()) << number;
        EXPECT_EQ(view(number)->getDefaultPosition(), places[number - 11]) << number;
        EXPECT_EQ(view(number)->getDefaultZOrder(), static_cast<int>(400.0f - places[number - 11].y)) << number;
    }

    // The next wave re-uses the views: two enemies, nine disabled dummies.
    _data->getStageData()->addNextStageIndex();
    // The stage data was moved on first, so that its current wave and the index passed here agree.
    _stage->setupForEnemiesByStageNum(1);
    int enabled = 0;
    // Counts over all eleven slots, so a view left enabled from the first wave would raise the
    // number above 2.
    for (engine::Ref* entry : *_stage->getEnemyLayers()) {
        enabled += static_cast<BattleCharacterLayer*>(entry)->isEnable() ? 1 : 0;
    }
    EXPECT_EQ(enabled, 2);
}

// ---- entering ---------------------------------------------------------------------------------

// When each of the three fielded units starts its entry, in seconds of frame time.
class BattleStageEnterTest : public BattleStageLayerTest, public ::testing::WithParamInterface<float> {};

TEST_P(BattleStageEnterTest, UnitsEnterOneAfterAnotherSpacedByTheDurationOverAllViews)
{
    setUpBattle(3, {1});
    buildStage();
    const float duration = GetParam();
    _stage->enterStageByUnits(duration);
    // Ten views share the duration (1 second for 0); only the three fielded units take a turn.
    const float step = (duration <= 0.0f ? 1.0f : duration) / 10.0f;
    // -1 marks a unit that has not started yet; any recorded time is 0 or more.
    std::vector<double> started(3, -1.0);
    const double start = _driver.elapsedSeconds();
    ASSERT_TRUE(_driver.stepUntil(
        [&] {
            for (unsigned int number = 1; number <= 3; ++number) {
                // Only the first frame in which a unit shows the entry motion is recorded; later
                // frames of the same motion must not overwrite it.
                if (started[number - 1] < 0.0 && motionOf(number) == BattleCharacterMotionCreator::kEntry) {
                    started[number - 1] = _driver.elapsedSeconds() - start;
                }
            }
            // The third unit is the last to start, so its time ends the stepping.
            return started[2] >= 0.0;
        },
        120));
    for (int i = 0; i < 3; ++i) {
        // A task plays in the frame after its delay has passed.
        EXPECT_GE(started[static_cast<std::size_t>(i)], step * static_cast<float>(i)) << i;
        // Two frames of 1/60 s are allowed on top of the due time, plus a tiny margin for rounding
        // in the summed frame times.
        EXPECT_LE(started[static_cast<std::size_t>(i)], step * static_cast<float>(i) + 2.0 / 60.0 + 1e-6) << i;
    }
    // The party has three units, so number 4 takes no turn and plays nothing.
    EXPECT_EQ(motionOf(4), 0);

    // Called directly rather than waiting for the entries to play out; unit 1 must then be in its
    // idling motion.
    _stage->completedEnterStageByUnits();
    EXPECT_EQ(motionOf(1), view(1)->getMotionIDOfIdling()) << "the idling its command asks for";
}

INSTANTIATE_TEST_SUITE_P(Durations, BattleStageEnterTest, ::testing::Values(0.0f, 1.0f),
                         [](const ::testing::TestParamInfo<float>& info) {
                             // Test names may not contain a dot, so the float is turned into a
                             // word.
                             return info.param == 0.0f ? std::string("Zero") : std::string("One");
                         });

// ---- stage set-up -----------------------------------------------------------------------------

TEST_F(BattleStageLayerTest, ABackgroundIdBelowOneUsesBackground101)
{
    // Looks the texture up on each call, because the picture may change between the checks.
    // Without a texture it gives an empty text, which fails the ends_with checks.
    const auto floorPicture = [this]() -> std::string {
        engine::Texture2D* texture =
            _stage->getBGLayer()->getBackGroundByType(BattleBGLayer::BG_TYPE_FLOOR)->getTexture();
        return texture ? texture->getPath() : "";
    };
    setUpBattle(1, {1}, {{"background_id", "0"}});
    buildStage();
    // Only the end is compared, since the path may carry the folder it was found in.
    EXPECT_TRUE(floorPicture().ends_with("images/battle_bg/101-1.png")) << floorPicture();

    // The pack has no pictures of background 7: the floor keeps the picture it had.
    setUpBattle(1, {1}, {{"background_id", "7"}});
    // There is no second buildStage(): the stage from above stays and gets only the new background
    // id, so the earlier picture is still there to be kept.
    _stage->setupBackGround(_data->getStageData()->getBackgroundID());
    EXPECT_TRUE(floorPicture().ends_with("images/battle_bg/101-1.png")) << floorPicture();
}

TEST_F(BattleStageLayerTest, WithTheQuestRetryOpenTheUpperLayersSitLowerByTheRetryInformation)
{
    // Plain numbers copied from the stage, because the first stage is torn down before the two
    // layouts are compared.
    struct Placed {
        float header, combo, bench, record;
    };
    const auto place = [&](bool open) {
        // Seven units leave two on the bench, whose display is one of the four things measured.
        setUpBattle(7, {1});
        if (open) {
            engine::Dictionary* retry = engine::Dictionary::create();
            retry->setObject(engine::Integer::create(1), "retry_can");
            engine::Dictionary* stageData = engine::Dictionary::create();
            stageData->setObject(engine::String::create("1"), "battle_count");
            stageData->setObject(retry, "quest_retry_array");
            _data->getStageData()->setupWithData(stageData);
        }
        // The start is left to the setupForBattleStart() call below, because the act panel must
        // get its height of 30 first; the layers are placed by that height.
        buildStage(false);
        _stage->getHeaderLayer()->getActInfoLayer()->setContentSize(engine::Size(640.0f, 30.0f));
        _stage->setupForBattleStart();
        _stage->startClearTimeRecordCheck();
        _stage->playClearTimeRecordEffect();
        auto* record = _stage->getChildByTag<BattleClearTimeRecord>(BattleStageLayer::kClearTimeRecordTag);
        // A missing record gives 0 in both layouts, and the expected difference of 15 then fails.
        Placed placed{_stage->getHeaderLayer()->getPositionY(), _stage->getComboLayer()->getPositionY(),
                      _stage->getBenchWarmerDisplay()->getPositionY(), record ? record->getDisplayPosition().y : 0.0f};
        EXPECT_FALSE(_stage->getComboLayer()->isVisible());
        EXPECT_EQ(_system->getReservedStep(), 31);
        return placed;
    };
    const Placed closed = place(false);
    // The second layout needs a fresh fixture. Only the numbers in closed outlive this.
    TearDown();
    SetUp();
    const Placed open = place(true);
    // The header, combo and bench move down by the panel's full height of 30, the clear time
    // record by only half of it.
    EXPECT_FLOAT_EQ(closed.header - open.header, 30.0f);
    EXPECT_FLOAT_EQ(closed.combo - open.combo, 30.0f);
    EXPECT_FLOAT_EQ(closed.bench - open.bench, 30.0f);
    EXPECT_FLOAT_EQ(closed.record - open.record, 15.0f);
    const engine::Size fitTop = _stage->getVisibleSizeForFitTop();
    // Measured from the top of the visible area, so the check does not depend on one screen
    // height.
    EXPECT_FLOAT_EQ(closed.header, fitTop.height - 45.0f);
    EXPECT_FLOAT_EQ(closed.bench, fitTop.height - 100.0f);
}

// ---- deaths and drops -------------------------------------------------------------------------

TEST_F(BattleStageLayerTest, CollectingWhenNoEnemyDiedLeavesTheCountersAsTheyWere)
{
    // All four enemies carry coins and mana, so zero totals show that living enemies are left out.
    setUpBattle(3, {4}, {}, {{"point", "30"}, {"mana", "5"}});
    buildStage();
    _stage->collectDropItems(true);
    // Longer than the delay before a header counter changes, so a text wrongly queued by the
    // collecting would have appeared by now.
    _driver.stepSeconds(1.0);
    EXPECT_EQ(_data->getStageData()->getSilverCoinNum(), 0);
    EXPECT_EQ(_data->getStageData()->getManaNum(), 0);
    EXPECT_EQ(_stage->getHeaderLayer()->getItem(1)->getString(), "0");
}

TEST_F(BattleStageLayerTest, DeadEnemiesAreDisabledAndTheirCoinsAndManaCountIntoTheStageAfterTheDelay)
{
    // Each enemy carries 30 coins, 5 mana and a box of rarity 2.
    setUpBattle(3, {4}, {}, {{"point", "30"}, {"mana", "5"}, {"drop_item_id", "3"}, {"drop_item_rare", "2"}});
    buildStage();
    // The entry is played and completed first, so the enemies stand on the stage when they die.
    _stage->enterStageByEnemies();
    _driver.stepSeconds(1.5);
    _stage->completedEnterStageByEnemies();
    // 11 and 13 die while 12 between them lives, which shows that views are picked by their own
    // character and not by a count or range.
    character(11)->die();
    character(13)->die();

    // The deaths above touched only the characters; this call makes the stage disable their views
    // and release the drops.
    _stage->playDeadMotions();
    EXPECT_FALSE(view(11)->isEnable());
    EXPECT_FALSE(view(13)->isEnable());
    EXPECT_TRUE(view(12)->isEnable());
    EXPECT_EQ(_stage->getPlayedEnemyDead()->count(), 2u);
    EXPECT_TRUE(_system->getLayerManager()->isPlayingEnemyDead());
    // The drops burst from the fallen and lie on the stage.
    EXPECT_FALSE(_stage->isFinishDropItems());
    EXPECT_TRUE(_driver.stepUntil([&] { return _stage->isFinishDropItems(); }, 120));

    _stage->collectDropItems(true);
    // Two fallen enemies give 2 x 30 = 60 coins, 2 x 5 = 10 mana and two boxes. The stage data has
    // the totals at once, while the header texts follow later.
    EXPECT_EQ(_data->getStageData()->getSilverCoinNum(), 60);
    EXPECT_EQ(_data->getStageData()->getManaNum(), 10);
    EXPECT_EQ(_data->getStageData()->getTresureBoxCountByRare(2), 2);
    BattleHeaderItem* coins = _stage->getHeaderLayer()->getItem(1);
    // The counter still shows "0" 0.4 s after collecting and has changed by 0.6 s, so the delay
    // lies between the two.
    _driver.stepSeconds(0.4);
    EXPECT_EQ(coins->getString(), "0");
    _driver.stepSeconds(0.2);
    EXPECT_EQ(coins->getString(), "60");
    EXPECT_EQ(_stage->getHeaderLayer()->getItem(2)->getString(), "10");
    EXPECT_EQ(_stage->getHeaderLayer()->getItem(3)->getString(), "2");
    // The death has played out after two seconds.
    _driver.stepSeconds(1.5);
    EXPECT_FALSE(_system->getLayerManager()->isPlayingEnemyDead());
}

// A headless battle of three units and a wave of four enemies, frame by frame: the dump shows the
// views at their places and z orders, the units entering one after another, HP following damage.
TEST_F(BattleStageLayerTest, AHeadlessBattleShowsItsViewsEnteringAndTheirHPFollowingTheDamage)
{
    setUpBattle(3, {4});
    buildStage();
    _stage->setupForEnemiesByStageNum(0);
    _stage->enterStageByUnits();
    // Long enough for the first unit to start, too short for the third. After 0.35 s in all the
    // third is entering too.
    _driver.stepSeconds(0.05);
    std::string dump = engine::dumpTree(_stage.get());
    EXPECT_NE(dump.find("number=1 enabled motion=entry"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("number=3 enabled motion=entry"), std::string::npos) << dump;
    _driver.stepSeconds(0.3);
    dump = engine::dumpTree(_stage.get());
    EXPECT_NE(dump.find("number=3 enabled motion=entry"), std::string::npos) << dump;
    EXPECT_NE(dump.find("number=14 enabled"), std::string::npos) << dump;
    // The wave set-up gives the empty slots the dummy numbered after all the views.
    EXPECT_NE(dump.find("number=21 disabled"), std::string::npos) << dump;

    // 40 damage leaves 60, so this enemy started with 100 HP. The views are refreshed by a direct
    // call instead of stepping frames.
    character(12)->receiveDamage(40);
    _stage->updateHpLayersAllCharacter(0.0f);
    EXPECT_EQ(view(12)->getHPLabel()->getString(), "60");
    EXPECT_FLOAT_EQ(view(12)->getHpBar()->getCurrentValue(), 60.0f);
}

// ---- the battle-end counters ----------------------------------------------------------------------

TEST_F(BattleStageLayerTest, WithoutTheirDebugSwitchTheStageHasNoBattleEndCounters)
{
    setUpBattle(1, {1});
    buildStage();
    // The counters would be children of the character info layer, found there by their tags.
    engine::Layer* info = _stage->getCharacterInfoLayer();
    EXPECT_EQ(info->getChildByTag(BattleStageLayer::kTurnCounterTag), nullptr);
    EXPECT_EQ(info->getChildByTag(BattleStageLayer::kWaitCounterTag), nullptr);
}

// With the debug tools the switch adds two red counters at the top centre that the frames fill from
// the end monitor; without them every stored switch on adds nothing.
TEST_F(BattleStageLayerTest, TheBattleEndCountersFollowTheirDebugSwitch)
{
    // Where the debug tools are absent, every switch is stored as on, so the missing counters
    // cannot be put down to a switch being off.
    if (!testsupport::kDebugTools) {
        testsupport::storeEveryDebugSwitch(true);
    }
    // Stored before the stage is built, since the counters are expected right after buildStage().
    engine::UserDefault::getInstance()->setBoolForKey("def_battle_end_parameters", true);
    setUpBattle(1, {1});
    buildStage();
    engine::Layer* info = _stage->getCharacterInfoLayer();
    auto* turns = info->getChildByTag<KWLabel>(BattleStageLayer::kTurnCounterTag);
    auto* waits = info->getChildByTag<KWLabel>(BattleStageLayer::kWaitCounterTag);
    if (!testsupport::kDebugTools) {
        EXPECT_EQ(turns, nullptr);
        EXPECT_EQ(waits, nullptr);
        // Everything below concerns the existing counters, and both pointers are null here.
        return;
    }
    ASSERT_NE(turns, nullptr);
    ASSERT_NE(waits, nullptr);
    const engine::Size fitTop = _stage->getVisibleSizeForFitTop();
    // Both are centred at x 320, with the wait counter 20 below the turn counter.
    EXPECT_EQ(turns->getPosition(), engine::Vec2(320.0f, fitTop.height - 80.0f));
    EXPECT_EQ(waits->getPosition(), engine::Vec2(320.0f, fitTop.height - 100.0f));
    EXPECT_EQ(turns->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(waits->getColor(), engine::Color3B(255, 0, 0));
    const float scale = BattleCharacterLayer::designFontScale();
    // Font sizes are cut to whole numbers after scaling: a scale of 1.03 would turn 20 into 20.6
    // and then 20.
    EXPECT_FLOAT_EQ(turns->getBMFontSize(), static_cast<float>(static_cast<int>(20.0f * scale)));
    EXPECT_FLOAT_EQ(waits->getBMFontSize(), static_cast<float>(static_cast<int>(16.0f * scale)));

    BattleEndMonitor* monitor = _system->getEndMonitor();
    ASSERT_NE(monitor, nullptr);
    monitor->updateCurrentTurn(3);
    // The labels take the monitor's values during a frame, so one has to pass after the turn is
    // set.
    _driver.stepFrames(1);
    char wait[96];
    // The expected text is built from the monitor after that frame, so it holds the same wait
    // values the label was filled from: current/limit, the remaining share in parentheses and the
    // remaining count in brackets.
    std::snprintf(wait, sizeof wait, "%.1f/%.1f (%.1f) [%d]", static_cast<double>(monitor->getCurrentWait()),
                  static_cast<double>(monitor->getLimitWait()),
                  static_cast<double>(monitor->getParcentageOfRemainingWait()), monitor->getCountOfRemainingWait());
    EXPECT_EQ(turns->getString(), "3/" + std::to_string(monitor->getLimitTurn()));
    EXPECT_EQ(waits->getString(), wait);

    // A second set-up replaces the counters rather than adding more.
    _stage->setupBattleEndParameters(info);
    int counters = 0;
    for (engine::Node* child : info->getChildren()) {
        // Each comparison adds 0 or 1, so 2 means that no counter was left over from the first
        // set-up.
        counters += child->getTag() == BattleStageLayer::kTurnCounterTag ||
                    child->getTag() == BattleStageLayer::kWaitCounterTag;
    }
    EXPECT_EQ(counters, 2);
}

} // namespace
