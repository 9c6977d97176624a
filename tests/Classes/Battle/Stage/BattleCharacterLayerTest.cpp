/*
 * Checks how a character's view shows what happens to the character: HP display, damage numbers,
 * taps and target mark, boss decorations, the tutorial's timed actions and drops. A test calls
 * setUpBattle() for the data and buildStage() for the views, in that order, then drives a view
 * directly or steps frames. character(n) holds the state and view(n) displays it; units count from
 * 1, enemies from 11. The two can differ until the view is updated, and several tests rely on that
 * gap. Effects are read back from the stage's effect base layer by name.
 */
#include "Battle/Stage/BattleCharacterLayer.h"

#include "Battle/Action/BattleCCBEffect.h"
#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/Action/BattleEffectBaseLayer.h"
#include "Battle/Action/BattleEffectCreator.h"
#include "Battle/Action/BattleLayerEffect.h"
#include "Battle/Stage/BattleCharacterDropItemLayer.h"
#include "Battle/Stage/BattleDropItemLayer.h"
#include "Battle/Stage/BattleUnitLayer.h"
#include "Battle/Step/BStepID.h"
#include "Battle/Step/BattleStepProgressors.h"
#include "Core/File/KWFileUtils.h"
#include "Core/Json/DataConverter.h"
#include "Core/Widget/KWLabel.h"
#include "Core/Widget/SpriteBar.h"
#include "support/BattleStageFixture.h"
#include "support/DebugTools.h"
#include "support/TouchInjector.h"

#include "engine/platform/PropertyList.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using testsupport::BattleStageFixture;

// Collects the helpers shared by the plain tests and by the parameterised fixtures derived from it
// below.
class BattleCharacterLayerTest : public BattleStageFixture {
protected:
    // The names of the effects played on the stage's effect base layer, in order.
    std::vector<std::string> effectNames() const
    {
        std::vector<std::string> names;
        for (engine::Node* child : _stage->getEffectBaseLayer()->getChildren()) {
            // Children that are not layer effects are skipped. The order of the rest is kept,
            // because the tests compare whole lists.
            if (auto* effect = dynamic_cast<BattleLayerEffect*>(child)) {
                names.push_back(BattleEffectCreator::getEffectName(static_cast<EffectID>(effect->getID())));
            }
        }
        return names;
    }

    // Builds the data of one hit. The value is stored under both spellings of its key; in the
    // tests below type 1 is damage, while 2 and 4 are recoveries.
    static engine::Dictionary* hit(int value, int type, bool critical = false)
    {
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(engine::Integer::create(value), "DamageValue");
        data->setObject(engine::Integer::create(value), "damage_value");
        data->setObject(engine::Integer::create(type), "DamageType");
        data->setObject(engine::Bool::create(critical), "is_critical");
        return data;
    }

    // Puts the turn loop at a step given by its number. The reserved step is entered first and the
    // number set afterwards, so the forced step is the one that remains.
    void setStep(int step)
    {
        _system->changeToReservedStep();
        _system->getMainProgressor()->setStep(static_cast<BStepID>(step));
    }

    // Gives 0 when the view has no motion, so a missing motion fails the comparison instead of
    // being dereferenced.
    int motionOf(BattleCharacterLayer* layer) const { return layer->getMotion() ? layer->getMotion()->getID() : 0; }
};

// ---- HP display -------------------------------------------------------------------------------

TEST_F(BattleCharacterLayerTest, AnHPBarSizeRateAboveTheDefaultTakesTheWideBarWithTheMarkFurtherIn)
{
    setUpBattle(2, {1});
    buildStage();
    // Only the width rate differs; the height rate is 0.6 in both cases. At 0.6 the gauge is 160
    // wide with the mark 14 in from the box's left edge, at 0.7 it is 308 wide with the mark 28
    // in.
    const struct {
        const char* rate;
        float gaugeWidth;
        float markInset;
    } cases[] = {{"0.6", 160.0f, 14.0f}, {"0.7", 308.0f, 28.0f}};
    for (const auto& c : cases) {
        engine::Dictionary* data = characterData({{"hp_bar_w", c.rate}, {"hp_bar_h", "0.6"}});
        BattleCharacter* unit = character(1);
        unit->setupWithData(data);
        BattleCharacterLayer* layer = view(1);
        // buildStage() has already set the view up with the earlier data, so it is set up again
        // once the character has its new rates.
        layer->setupWithCharacter(unit);
        ASSERT_NE(layer->getHpBar(), nullptr) << c.rate;
        EXPECT_FLOAT_EQ(layer->getHpBar()->getBarRect().size.width, c.gaugeWidth) << c.rate;
        const engine::Rect box = layer->getHpBar()->getBoundingBox();
        EXPECT_FLOAT_EQ(layer->getAttrIcon()->getPositionX(), box.getMinX() + c.markInset) << c.rate;
    }
}

TEST_F(BattleCharacterLayerTest, TheHPNumberFollowsTheBarAndStaysWithinTheHPRange)
{
    setUpBattle(1, {1});
    buildStage();
    BattleCharacterLayer* layer = view(1);
    EXPECT_EQ(layer->getHPLabel()->getString(), "100");
    // Moves the displayed value only: 100 - 30 gives 70, and 70 - 500 stops at 0. The character
    // itself loses nothing, which is why delta 0 below brings back 100.
    layer->updateHP(-30.0f);
    EXPECT_EQ(layer->getHPLabel()->getString(), "70");
    layer->updateHP(-500.0f);
    EXPECT_EQ(layer->getHPLabel()->getString(), "0");
    EXPECT_FLOAT_EQ(layer->getHpBar()->getCurrentValue(), 0.0f);
    // Delta 0 takes the character's own HP again.
    layer->updateHP(0.0f);
    EXPECT_EQ(layer->getHPLabel()->getString(), "100");
}

// One combination of settings with the display it should give. `unit` picks view 1 or view 11,
// `barShown` stands for the bar and the attribute icon together, and `numberShown` for the HP
// number, which can be hidden on its own.
struct VisibilityCase {
    const char* name;
    bool unit;
    int hpDisplayPlayer;
    bool hpDisplayEnemy;
    bool enemyDebug;
    bool pvp;
    const char* hpType;
    bool barShown;
    bool numberShown;
    // Where it differs, without the debug tools, which read the debug switch as off.
    std::optional<bool> numberShownWithoutTools = std::nullopt;
};

class BattleCharacterVisibilityTest : public BattleCharacterLayerTest,
                                      public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(BattleCharacterVisibilityTest, TheHPDisplayFollowsTheSettingsOfItsSide)
{
    const VisibilityCase& c = GetParam();
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // The settings and switches are stored before the battle and its stage are built, so they hold
    // from the start.
    settings->setIntegerForKey("hpDisplayPlayer", c.hpDisplayPlayer);
    settings->setBoolForKey("hpDisplayEnemy", c.hpDisplayEnemy);
    // In a build without the debug tools the switches are stored as on, so that the test shows
    // they are still read as off.
    if (c.enemyDebug && !testsupport::kDebugTools) {
        testsupport::storeEveryDebugSwitch(true);
    }
    settings->setBoolForKey("def_battle_enemy_parameters", c.enemyDebug);
    setUpBattle(1, {1}, {{"battle_type", c.pvp ? "1" : "0"}}, {{"vs_hp_type", c.hpType}});
    buildStage();
    BattleCharacterLayer* layer = view(c.unit ? 1 : 11);
    layer->updateVisibleOfHP();
    EXPECT_EQ(layer->getHpBar()->isVisible(), c.barShown);
    EXPECT_EQ(layer->getAttrIcon()->isVisible(), c.barShown);
    // Cases without a value of their own for builds without the tools expect the same result in
    // both.
    const bool numberShown =
        testsupport::kDebugTools ? c.numberShown : c.numberShownWithoutTools.value_or(c.numberShown);
    EXPECT_EQ(layer->getHPLabel()->isVisible(), numberShown);
}

// "EnemyHiddenBySetting" shows that the debug flag does not bring the number back once the bar is
// switched off. "EnemyNeverShowsHP" turns on everything that could show the enemy's HP, and
// vs_hp_type "1" still hides it. The trailing false of "EnemyNumberShownWithDebugFlag" is its
// result without the debug tools.
INSTANTIATE_TEST_SUITE_P(
    Settings, BattleCharacterVisibilityTest,
    ::testing::Values(VisibilityCase{"UnitShown", true, 1, true, false, false, "0", true, true},
                      VisibilityCase{"UnitHidden", true, 0, true, false, false, "0", false, false},
                      VisibilityCase{"EnemyNumberHiddenInNormalBattle", false, 1, true, false, false, "0", true, false},
                      VisibilityCase{"EnemyNumberShownInPvP", false, 1, true, false, true, "0", true, true},
                      VisibilityCase{"EnemyNumberShownWithDebugFlag", false, 1, true, true, false, "0", true, true,
                                     false},
                      VisibilityCase{"EnemyHiddenBySetting", false, 1, false, true, false, "0", false, false},
                      VisibilityCase{"EnemyNeverShowsHP", false, 1, true, true, true, "1", false, false},
                      VisibilityCase{"UnitIgnoresEnemySetting", true, 1, false, false, false, "0", true, true}),
    [](const ::testing::TestParamInfo<VisibilityCase>& info) { return info.param.name; });

// ---- damage numbers ---------------------------------------------------------------------------

TEST_F(BattleCharacterLayerTest, TheFirstHitShowsTheTotalAndLaterHitsTheirOwnNumberBesideIt)
{
    setUpBattle(1, {1});
    buildStage();
    BattleCharacterLayer* enemy = view(11);
    engine::Node* effects = _stage->getEffectBaseLayer();

    // The first hit of an action is also its total, so one number is enough and no "damage_add"
    // appears.
    EXPECT_EQ(enemy->playDamageEffect(hit(30, 1), effects), 30);
    EXPECT_EQ(effectNames(), (std::vector<std::string>{"damage_total"}));
    EXPECT_EQ(enemy->getTotalDamage(), 30);

    // Clears the effects of the first hit from the layer but keeps the running total, so the next
    // list holds the second hit's effects alone.
    _stage->setupForInActionInit();
    engine::Dictionary* second = hit(20, 1, true);
    // No target layer is passed this time, and the effects still arrive on the effect base layer.
    EXPECT_EQ(enemy->playDamageEffect(second), 20);
    EXPECT_EQ(effectNames(), (std::vector<std::string>{"damage_add", "damage_total", "critical"}));
    // The view writes the running total back into the hit's own dictionary: 30 + 20 = 50.
    EXPECT_EQ(DataConverter::toInt(second->objectForKey("damage_value_total"), 0), 50);

    // A new action starts the count again.
    _system->getLayerManager()->setupForBeforeAction();
    // This call alone did not reset the total above, so it is setupForBeforeAction() that makes
    // the 5 count as a first hit again.
    _stage->setupForInActionInit();
    enemy->playDamageEffect(hit(5, 1));
    EXPECT_EQ(effectNames(), (std::vector<std::string>{"damage_total"}));
}

TEST_F(BattleCharacterLayerTest, ARecoveryShowsOnlyItsNumberNeverACriticalAndReturnsANegativeValue)
{
    setUpBattle(1, {1});
    buildStage();
    BattleCharacterLayer* unit = view(1);
    // Both recovery types go through the same steps. The critical flag is set on purpose and must
    // bring up no "critical" effect.
    for (int type : {2, 4}) {
        _stage->setupForInActionInit();
        unit->resetDamages();
        // Damage comes first so that a total is already running; the recovery must show neither
        // that total nor an added number.
        unit->playDamageEffect(hit(10, 1));
        _stage->setupForInActionInit();
        EXPECT_EQ(unit->playDamageEffect(hit(25, type, true)), -25) << type;
        EXPECT_EQ(effectNames(), (std::vector<std::string>{"recovery_value"})) << type;
    }
}

TEST_F(BattleCharacterLayerTest, AHitWithAnEffectNamePlaysThatEffectAboveTheView)
{
    setUpBattle(1, {1});
    buildStage();
    BattleCharacterLayer* enemy = view(11);
    engine::Dictionary* data = hit(1, 1);
    data->setObject(engine::String::create("time_control"), "Effect");
    enemy->playDamageEffect(data);
    // The effect named in the data is the first child, ahead of whatever the damage number adds.
    auto* effect = dynamic_cast<BattleLayerEffect*>(_stage->getEffectBaseLayer()->getChildren().front());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(BattleEffectCreator::getEffectName(static_cast<EffectID>(effect->getID())), "time_control");
    EXPECT_EQ(effect->getPosition(), enemy->getPosition() + engine::Vec2(0.0f, 40.0f));
    // The effect is given the character that was hit through its setup data.
    EXPECT_EQ(effect->getSetupData()->objectForKey("character_data"), enemy->getCharacter());
}

// ---- touch and target mark --------------------------------------------------------------------

struct TouchCase {
    const char* name;
    bool autoBattle;
    int step;
    bool disabled;
    bool targeted;
};

class BattleCharacterTouchTest : public BattleCharacterLayerTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(BattleCharacterTouchTest, ATapOnAnEnemyTargetsItOnlyWhileTheTurnLoopTakesChoices)
{
    const TouchCase& c = GetParam();
    // Two enemies, so that a tap on 12 can be seen to leave 11 alone.
    setUpBattle(1, {2});
    buildStage();
    BattleCharacterLayer* enemy = view(12);
    enemy->playIdlingMotion();
    if (c.autoBattle) {
        _system->enableAutoBattle(false);
    }
    if (c.disabled) {
        enemy->setEnable(false);
    }
    // Set last, after auto battle and the enable flag, so that neither call can move the turn loop
    // away from the step under test.
    setStep(c.step);
    const engine::Rect rect = enemy->getTouchRect();
    // Touches arrive in world coordinates, so the point is converted from the view's own. A
    // disabled view is tapped at a fixed point 26 above its origin, the others in the middle of
    // their touch rectangle.
    const engine::Vec2 point = enemy->convertToWorldSpace(c.disabled ? engine::Vec2(0.0f, 26.0f)
                                                                     : engine::Vec2(rect.getMidX(), rect.getMidY()));
    testsupport::TouchInjector touches(_driver);
    touches.tap(point);
    EXPECT_EQ(character(12)->isTargeting(), c.targeted);
    EXPECT_FALSE(character(11)->isTargeting());
}

// Steps 10 and 11 accept a target and 12 does not. The last two cases use step 10, which would
// accept the tap, so the refusal comes from auto battle or from the disabled view.
INSTANTIATE_TEST_SUITE_P(Rules, BattleCharacterTouchTest,
                         ::testing::Values(TouchCase{"ProgressAT", false, 10, false, true},
                                           TouchCase{"InAction", false, 11, false, true},
                                           TouchCase{"OtherStep", false, 12, false, false},
                                           TouchCase{"AutoBattle", true, 10, false, false},
                                           TouchCase{"DisabledView", false, 10, true, false}),
                         [](const ::testing::TestParamInfo<TouchCase>& info) { return info.param.name; });

TEST_F(BattleCharacterLayerTest, TheTargetMarkScalesWithTheTouchRectangleWithinOneAndFive)
{
    setUpBattle(1, {1});
    buildStage();
    BattleCharacterLayer* enemy = view(11);
    enemy->playIdlingMotion();
    ASSERT_NE(enemy->getTargetMark(), nullptr);
    // 120 and 2000 run into the lower and upper limits, 1 and 5; 500 lies between them and gives
    // 3.
    const struct {
        float side;
        float scale;
    } cases[] = {{120.0f, 1.0f}, {500.0f, 3.0f}, {2000.0f, 5.0f}};
    for (const auto& c : cases) {
        // Every case starts from a hidden mark, so the scale checked below is worked out when the
        // mark appears again.
        character(11)->setTargeting(false);
        enemy->updateTargetMark();
        EXPECT_FALSE(enemy->getTargetMark()->isVisible());
        // Resizing the skeleton changes the touch rectangle from which the mark takes its scale.
        enemy->getSkeletonLayer()->setContentSize(engine::Size(c.side, c.side));
        character(11)->setTargeting(true);
        enemy->updateTargetMark();
        EXPECT_TRUE(enemy->getTargetMark()->isVisible()) << c.side;
        EXPECT_FLOAT_EQ(enemy->getTargetMark()->getScale(), c.scale) << c.side;
        // A visible mark must also be running its own tagged action.
        EXPECT_NE(enemy->getTargetMark()->getActionByTag(BattleCharacterLayer::kTargetMarkActionTag), nullptr);
    }
}

// ---- special bosses ---------------------------------------------------------------------------

TEST_F(BattleCharacterLayerTest, ASpecialBossWearsItsDecorationsInFrontOfAndBehindTheSkeleton)
{
    // A decoration layout with the timeline the boss's death plays on it.
    const std::string folder = KWFileUtils::writablePathForApp("character_conf");
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(folder));
    const std::string layout = folder + "/decoration.ccbi";
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
        R"({"root": {"class": "BattleCCBEffectCharacter"},
            "timelines": [{"name": "play", "duration": 1}, {"name": "dead", "duration": 1}]})",
        layout));
    // Builds one decoration entry. The layout's path is captured by reference, so `layout` must
    // outlive the lambda.
    const auto decoration = [&layout](const char* timeline) {
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(engine::String::create("ccb_on_character"), "Name");
        data->setObject(engine::String::create(layout), "Filepath");
        data->setObject(engine::String::create(timeline), "TimeLine");
        return data;
    };
    engine::Dictionary* front = decoration("play");
    engine::Dictionary* back = decoration("play");
    engine::Array* fronts = engine::Array::create();
    fronts->addObject(front);
    engine::Array* backs = engine::Array::create();
    backs->addObject(back);
    // "Front" and "Back" are separate lists, and which one an entry is in decides the side of the
    // skeleton on which it is drawn.
    engine::Dictionary* layouts = engine::Dictionary::create();
    layouts->setObject(fronts, "Front");
    layouts->setObject(backs, "Back");
    engine::Dictionary* config = engine::Dictionary::create();
    config->setObject(layouts, "AddCCBs");
    // The file is named after the card id, 501, that the enemy is given below. It must be on disk
    // before the boss is set up, since the decorations come from it.
    ASSERT_TRUE(engine::PropertyList::writeToFile(config, folder + "/501.plist"));

    setUpBattle(1, {1}, {}, {{"m_card_id", "501"}});
    buildStage();
    // The character goes first: it must know that it is a special boss before its view puts the
    // decorations on.
    character(11)->setupSpecialBoss();
    ASSERT_TRUE(character(11)->isSpecialBoss());
    BattleCharacterLayer* boss = view(11);
    boss->setupSpecialBoss();
    const int skeletonZ = boss->getSkeletonLayer()->getLocalZOrder();
    ASSERT_NE(boss->getAddedFrontEffectLayers(), nullptr);
    ASSERT_EQ(boss->getAddedFrontEffectLayers()->count(), 1u);
    ASSERT_EQ(boss->getAddedBackEffectLayers()->count(), 1u);
    auto* shownFront = dynamic_cast<BattleCCBEffect*>(boss->getAddedFrontEffectLayers()->getObjectAtIndex(0));
    auto* shownBack = dynamic_cast<BattleCCBEffect*>(boss->getAddedBackEffectLayers()->getObjectAtIndex(0));
    ASSERT_NE(shownFront, nullptr);
    ASSERT_NE(shownBack, nullptr);
    EXPECT_EQ(shownFront->getParent(), boss);
    // The decorations sit 100 above and 100 below the skeleton's z order, which leaves room for
    // other children in between.
    EXPECT_EQ(shownFront->getLocalZOrder(), skeletonZ + 100);
    EXPECT_EQ(shownBack->getLocalZOrder(), skeletonZ - 100);
    // A decoration stays on for as long as the boss does, so nothing may wait for it to finish.
    EXPECT_FALSE(shownFront->getWaitFinish());
    EXPECT_EQ(DataConverter::toInt(shownFront->getSetupData()->objectForKey("executor_number"), 0), 11);

    boss->playIdlingMotion();
    // The character dies before its view plays the death. The view then switches the decorations
    // to the layout's "dead" timeline.
    character(11)->die();
    boss->playDeadMotion();
    EXPECT_EQ(shownFront->getPlayingTimeLineName(), "dead");
    boss->removeAddedEffectLayers();
    EXPECT_EQ(shownFront->getParent(), nullptr);
    // After the removal the list itself is gone: the getter gives null, not an empty array.
    EXPECT_EQ(boss->getAllAddedEffectLayers(), nullptr);
}

// ---- the tutorial's timed run -----------------------------------------------------------------

TEST_F(BattleCharacterLayerTest, ActionWithDicDashesAtOnceIdlesAtItsTimeAndStopsAtTheEnd)
{
    setUpBattle(1, {1});
    buildStage();
    auto* unit = dynamic_cast<BattleUnitLayer*>(view(1));
    ASSERT_NE(unit, nullptr);
    engine::Dictionary* actions = engine::Dictionary::create();
    // Insertion order decides, not the times: "end" comes before "enemy_view_start" here.
    actions->setObject(engine::Float::create(0.0f), "start");
    actions->setObject(engine::Float::create(0.2f), "enemy_view_start");
    actions->setObject(engine::Float::create(0.15f), "enemy_mini");
    // Given as text where the others are numbers; it is read as 0.5 seconds all the same.
    actions->setObject(engine::String::create("0.5"), "end");
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(actions, "actions");
    unit->actionWithDic(data);

    // One frame is enough for the dash to begin, since "start" is at 0.
    _driver.stepFrames(1);
    EXPECT_EQ(motionOf(unit), BattleCharacterMotionCreator::kDash);
    // About 0.17 seconds in: "enemy_mini" at 0.15 has passed without changing the motion, and
    // "enemy_view_start" at 0.2 is still ahead.
    _driver.stepSeconds(0.15);
    EXPECT_EQ(motionOf(unit), BattleCharacterMotionCreator::kDash);
    EXPECT_GT(unit->getNumberOfRunningActions(), 0u);
    // About 0.27 seconds in, just past 0.2, so the unit has changed to idling.
    _driver.stepSeconds(0.1);
    EXPECT_EQ(motionOf(unit), unit->getMotionIDOfIdling()) << "the idling its command asks for";
    // About 0.47 seconds in the run is still going; the next 0.1 carries it past the end at 0.5.
    _driver.stepSeconds(0.2);
    EXPECT_GT(unit->getNumberOfRunningActions(), 0u);
    _driver.stepSeconds(0.1);
    EXPECT_EQ(unit->getNumberOfRunningActions(), 0u);
}

TEST_F(BattleCharacterLayerTest, TheTutorialMovieKeepsTheUnitsDashingUntilItsSecondHalf)
{
    setUpBattle(2, {1});
    buildStage();
    BattleLayerManager* manager = _system->getLayerManager();
    manager->tutoStartMovieOfStageInfo();
    // A full second later both units still dash and the run is not finished: the first half does
    // not end by itself within that time.
    _driver.stepSeconds(1.0);
    EXPECT_EQ(motionOf(view(1)), BattleCharacterMotionCreator::kDash);
    EXPECT_EQ(motionOf(view(2)), BattleCharacterMotionCreator::kDash);
    EXPECT_FALSE(manager->isFinishRunAction());

    // The first half's actions are stopped by hand, so that what finishes below is the second
    // half.
    view(1)->stopAllActions();
    view(2)->stopAllActions();
    manager->tutoStartMovieOfStageInfoToAfter();
    _driver.stepFrames(1);
    EXPECT_EQ(motionOf(view(1)), view(1)->getMotionIDOfIdling()) << "the idling its command asks for";
    // With the frame before it this makes a little under 0.57 seconds, by which time the second
    // half must be over.
    _driver.stepSeconds(0.55);
    EXPECT_TRUE(manager->isFinishRunAction());
}

// ---- drops ------------------------------------------------------------------------------------

TEST_F(BattleCharacterLayerTest, DropDictionariesMakeDropsOfTheirTypeAboveTheDropperAndNothingElse)
{
    setUpBattle(1, {1});
    buildStage();
    BattleCharacterLayer* enemy = view(11);
    BattleCharacterDropItemLayer* drops = enemy->getDropItemLayer();
    // The offset is added to the dropper's default z order: type 2 gets 2, type 5 gets 1 and the
    // others 3.
    const struct {
        int type;
        int zOffset;
    } kinds[] = {{1, 3}, {2, 2}, {3, 3}, {4, 3}, {5, 1}};
    for (const auto& kind : kinds) {
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(engine::Integer::create(kind.type), "drop_type");
        data->setObject(engine::Integer::create(4), "drop_value");
        data->setObject(engine::Integer::create(3), "drop_rare");
        data->setObject(engine::Float::create(0.25f), "Delay");
        enemy->playDropEffect(data);
        // The newest drop is the last child of the drop layer.
        auto* drop = dynamic_cast<BattleDropItemLayer*>(drops->getChildren().back());
        ASSERT_NE(drop, nullptr) << kind.type;
        EXPECT_EQ(drop->getDropItemType(), kind.type);
        EXPECT_EQ(drop->getPhase(), BattleDropItemLayer::PHASE_DROPPING) << kind.type;
        ASSERT_NE(drop->getItemsBatchNode(), nullptr) << kind.type;
        EXPECT_EQ(drop->getItemsBatchNode()->getLocalZOrder(), enemy->getDefaultZOrder() + kind.zOffset) << kind.type;
        // The pictures hang on the stage and not on the drop layer, so their z order is compared
        // with that of the characters.
        EXPECT_EQ(drop->getItemsBatchNode()->getParent(), _stage.get());
        // All five dictionaries carry a rarity of 3, but only type 5 takes it over; the others
        // report 0.
        EXPECT_EQ(drop->getDropItemRare(), kind.type == 5 ? 3 : 0) << kind.type;
        auto* item = static_cast<engine::Node*>(drop->getItems()->getObjectAtIndex(0));
        EXPECT_EQ(item->getPositionX(), enemy->getPosition().x) << "the items burst from the dropper";
    }
    ASSERT_EQ(drops->getChildrenCount(), 5u);

    // 6 is the first number past the known types. The second dictionary has a valid type but no
    // value. Neither may add a drop, so the count stays at 5.
    engine::Dictionary* unknown = engine::Dictionary::create();
    unknown->setObject(engine::Integer::create(6), "drop_type");
    unknown->setObject(engine::Integer::create(4), "drop_value");
    enemy->playDropEffect(unknown);
    engine::Dictionary* noValue = engine::Dictionary::create();
    noValue->setObject(engine::Integer::create(3), "drop_type");
    enemy->playDropEffect(noValue);
    EXPECT_EQ(drops->getChildrenCount(), 5u);

    // The drops land, fly off when collected and are gone once they have arrived.
    const auto phases = [&](int phase) {
        for (engine::Node* child : drops->getChildren()) {
            if (static_cast<BattleDropItemLayer*>(child)->getPhase() != phase) {
                return false;
            }
        }
        return true;
    };
    EXPECT_FALSE(enemy->isFinishDropItems());
    // Allows up to 180 frames, three seconds, for the 0.25 second delay and the fall of all five
    // drops.
    EXPECT_TRUE(_driver.stepUntil([&] { return phases(BattleDropItemLayer::PHASE_DROPPED); }, 180));
    EXPECT_TRUE(enemy->isFinishDropItems());
    // Records that the unit took two of the four hearts. It must come before the collecting, which
    // decides from these records what flies off.
    _data->addDropItem(1, 2, 11, 1);
    _stage->collectDropItems(false);
    auto* heart = static_cast<BattleDropItemLayer*>(drops->getChildren().front());
    int flying = 0;
    for (engine::Ref* item : *heart->getItems()) {
        // An item on its way carries an action with the collect tag, so counting the tags counts
        // the items in flight.
        flying += static_cast<engine::Node*>(item)->getActionByTag(BattleDropItemLayer::kActionTagCollect) != nullptr;
    }
    EXPECT_EQ(flying, 2) << "the unit took two of the four hearts";
    _driver.stepSeconds(1.5);
    EXPECT_EQ(drops->getChildrenCount(), 1u) << "only the crystal, which no unit took, stays";
}

TEST_F(BattleCharacterLayerTest, AppliedDropItemsAreShownUpToTheFirstOfAnotherKind)
{
    setUpBattle(1, {1});
    buildStage();
    BattleCharacterLayer* unit = view(1);
    BattleCharacter* taker = character(1);
    // The damage changes the character only; updateHP(0) then brings the display level with it, so
    // both start from the same HP.
    taker->receiveDamage(50);
    unit->updateHP(0.0f);
    // A heart resynchronises the HP display with what the character took.
    taker->recoverByDropItem(2, 1);
    // The first argument is the amount and the second the kind. The heart, kind 1, is at the front
    // of the list, so it is applied to the display before the other kind.
    taker->recoverByDropItem(2, 2);
    ASSERT_EQ(taker->getAppliedDropItems().size(), 2u);
    unit->updateForAppliedDropItems();
    EXPECT_TRUE(taker->getAppliedDropItems().empty());
    EXPECT_EQ(unit->getHPLabel()->getString(), std::to_string(taker->getHP()));

    // Behind an item of another kind, the heart is never reached.
    taker->recoverByDropItem(2, 9);
    // The heart now stands second, behind kind 9.
    taker->recoverByDropItem(2, 1);
    ASSERT_EQ(taker->getAppliedDropItems().size(), 2u);
    const std::string before = unit->getHPLabel()->getString();
    unit->updateForAppliedDropItems();
    // The list is emptied even though the heart was not shown, so it will not turn up in a later
    // update either.
    EXPECT_TRUE(taker->getAppliedDropItems().empty());
    EXPECT_EQ(unit->getHPLabel()->getString(), before);
    // The heart did raise the character's HP while the label kept the old number. This shows that
    // the heart was passed over and not merely without effect.
    EXPECT_NE(before, std::to_string(taker->getHP()));
}

} // namespace
