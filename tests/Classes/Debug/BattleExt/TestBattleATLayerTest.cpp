/*
 * Opens the AT test scene on the fixture saves, waits until its control layer appears, and works
 * its sliders and buttons as a tester would. What they do is then read from the unit and the enemy
 * under test, from the labels, and from the battle's end-wait monitor. Slider and button changes
 * reach the characters at once, whereas the tests step a frame before they read most labels. Saves
 * have to be installed, and trimmed where a test wants a smaller party, before the scene starts
 * and loads them.
 */
#include "Classes/Battle/BaseLayer/BattleServerFixture.h"
#include "Classes/Debug/BattleExt/TestBattleSaves.h"

#include "Battle/AT/BattleATLayer.h"
#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleBuffEffect.h"
#include "Battle/System.h"
#include "Core/File/KWFileUtils.h"
#include "Core/Scene/SceneManager.h"
#include "Debug/BattleExt/BattleDebugDataManager.h"
#include "Debug/BattleExt/TestBattleATLayer.h"
#include "Debug/BattleExt/TestBattleDataSettingLayer.h"
#include "Debug/BattleExt/TestBattleEnemy.h"
#include "Debug/BattleExt/TestBattleLayer.h"
#include "Debug/BattleExt/TestBattleUnit.h"
#include "Debug/TestBattleATScene.h"
#include "support/NodeSearch.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/PropertyList.h"
#include "engine/ui/ControlButton.h"

#include <cstdio>
#include <string>

namespace {

using AT = TestBattleATLayer;

// Scene 30 as the scene manager opens it, on the fixture saves (four units, two waves of two).
class TestBattleATLayerTest : public BattleServerFixture {
protected:
    // The stored setting is written and flushed before a test opens the scene, so that a value
    // left from elsewhere can't change how the battle runs. The saves come last, in the folders
    // that the base set-up has prepared.
    void SetUp() override
    {
        BattleServerFixture::SetUp();
        engine::UserDefault::getInstance()->setIntegerForKey("autoBattleMode", 0);
        engine::UserDefault::getInstance()->flush();
        ASSERT_TRUE(testsupport::installTestBattleSaves(true));
    }

    // Keeps only the first `count` records of the save's list (units "mys", waves' enemies "vss").
    static void trimSave(const char* file, const char* key, unsigned int count, bool inFirstWave)
    {
        // Works on the installed copy in the app's data folder, so it belongs between
        // installTestBattleSaves() and startATTest(). A failed ASSERT leaves just this helper,
        // with the failure recorded; the calling test goes on.
        const std::string path = KWFileUtils::writablePathForApp() + "save/" + file;
        engine::Dictionary* save = engine::PropertyList::readDictionaryFromFile(path);
        ASSERT_NE(save, nullptr);
        engine::Array* list = nullptr;
        // Enemies are nested one level deeper than units: "battles" is an array of waves and each
        // wave has its own list. The first wave alone is trimmed, and the second keeps its
        // enemies.
        if (inFirstWave) {
            auto* waves = dynamic_cast<engine::Array*>(save->objectForKey("battles"));
            ASSERT_NE(waves, nullptr);
            auto* wave = dynamic_cast<engine::Dictionary*>(waves->getObjectAtIndex(0));
            ASSERT_NE(wave, nullptr);
            list = dynamic_cast<engine::Array*>(wave->objectForKey(key));
        } else {
            list = dynamic_cast<engine::Array*>(save->objectForKey(key));
        }
        ASSERT_NE(list, nullptr);
        // Records go from the end, so the ones at the front stay: four units trimmed to 2 leave
        // the first two, and no third. A list that is already short enough is written back
        // unchanged.
        while (list->count() > count) {
            list->removeLastObject();
        }
        ASSERT_TRUE(engine::PropertyList::writeToFile(save, path));
    }

    // The AT controls once the test battle has started; null (with a failure) otherwise.
    AT* startATTest()
    {
        // The scene is created through the scene manager by its id, so the registration of the
        // test scene is exercised too. EXPECT is used with a return by hand because ASSERT can't
        // be used in a function that returns a value.
        auto* scene =
            dynamic_cast<TestBattleATScene*>(SceneManager::sharedManager()->create(scene_def::SCENE_TEST_BATTLE_AT));
        EXPECT_NE(scene, nullptr);
        if (scene == nullptr) {
            return nullptr;
        }
        director()->runWithScene(scene);
        // Searches the scene afresh on each call, because the control layer doesn't exist until
        // the battle has got through its loading. The result can be null, so tests check it before
        // use.
        const auto controls = [scene] {
            return dynamic_cast<AT*>(
                testsupport::findNode(scene, [](engine::Node* node) { return dynamic_cast<AT*>(node) != nullptr; }));
        };
        EXPECT_TRUE(_driver.stepUntil([&] { return controls() != nullptr; })) << "the AT controls never came";

        auto* data = dynamic_cast<BattleDebugDataManager*>(battle()->getDataManager());
        EXPECT_NE(data, nullptr);
        if (data != nullptr) {
            EXPECT_EQ(data->getDebugType(), BattleDebugDataManager::DEBUG_TYPE_AT);
        }
        // The AT controls must have come up on the test battle's own running layer, not on the
        // ordinary one.
        EXPECT_NE(dynamic_cast<TestBattleLayer*>(scene->getRunningLayer()), nullptr);
        return controls();
    }

    // Finds the button by tag and by type together, because a tag need not be unique among nodes
    // of different kinds. The event is sent to the button directly, so no touch position is
    // involved and a button on the other page can be pressed as well.
    static void press(AT* layer, int tag)
    {
        auto* button = dynamic_cast<engine::ControlButton*>(testsupport::findNode(layer, [tag](engine::Node* node) {
            return node->getTag() == tag && dynamic_cast<engine::ControlButton*>(node) != nullptr;
        }));
        ASSERT_NE(button, nullptr) << "button " << tag;
        button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    }

    // Counts the buffs that match id, value and remaining turns and have a percentage of exactly
    // 100. A count instead of a yes or no lets tests notice a buff that was added twice.
    static int countBuffs(BattleCharacter* character, int buffId, int value, int turns)
    {
        int found = 0;
        for (engine::Ref* item : *character->getBuffEffects()) {
            auto* buff = dynamic_cast<BattleBuffEffect*>(item);
            if (buff != nullptr && buff->getType()->getID() == buffId && buff->getEffectValue() == value &&
                buff->getEffectiveTurn() == turns && buff->getPercentage() == 100.0f) {
                ++found;
            }
        }
        return found;
    }
};

// Looks at the running layer after each of the first four frames, because a data check that came
// up briefly would be gone by the time the battle layer runs.
TEST_F(TestBattleATLayerTest, TheSceneBuildsTheTestBattleLayerWithoutTheMasterCheck)
{
    auto* scene =
        dynamic_cast<TestBattleATScene*>(SceneManager::sharedManager()->create(scene_def::SCENE_TEST_BATTLE_AT));
    ASSERT_NE(scene, nullptr);
    director()->runWithScene(scene);
    for (int frame = 0; frame < 4; ++frame) {
        _driver.stepFrames(1);
        EXPECT_EQ(dynamic_cast<TestBattleDataSettingLayer*>(scene->getRunningLayer()), nullptr)
            << "no data check on frame " << frame;
    }
    EXPECT_NE(dynamic_cast<TestBattleLayer*>(scene->getRunningLayer()), nullptr);
    EXPECT_EQ(scene->getRunningLayerId(), BattleScene::LAYER_ID_RUN_BATTLE_LAYER);
    EXPECT_EQ(TestBattleLayer::debugType(), BattleDebugDataManager::DEBUG_TYPE_AT);
}

// Values flow both ways: at the start the sliders take theirs from the characters, and afterwards
// moving a slider writes to them. The agility sliders each serve one character, the rate slider
// serves both.
TEST_F(TestBattleATLayerTest, TheStartValuesComeFromTheCharactersAndTheSlidersSetThem)
{
    AT* layer = startATTest();
    ASSERT_NE(layer, nullptr);
    TestBattleUnit* unit = layer->getTestUnit();
    TestBattleEnemy* enemy = layer->getTestEnemy();
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(unit->getCharacterNumber(), 3u);
    EXPECT_EQ(static_cast<unsigned int>(layer->getTestEnemyNumber()), BattleDebugDataManager::kATTestEnemyNumber)
        << "the enemy the AT set-up keeps alive";
    EXPECT_TRUE(enemy->isAlive());

    EXPECT_FLOAT_EQ(layer->getUnitAgilitySlider()->getValue(), unit->getAgilityWithApplyBuffEffect());
    EXPECT_FLOAT_EQ(unit->getTestAgility(), layer->getUnitAgilitySlider()->getValue());
    EXPECT_FLOAT_EQ(enemy->getTestAgility(), layer->getEnemyAgilitySlider()->getValue());
    EXPECT_FLOAT_EQ(layer->getATSpeedRateSlider()->getValue(), 0.0005f);
    EXPECT_FLOAT_EQ(unit->getTestATSpeed(), 0.0005f);
    EXPECT_FLOAT_EQ(enemy->getTestATSpeed(), 0.0005f);
    EXPECT_EQ(layer->getATSpeedRateLabel()->getString(), "AT Rate : 0.000500\n (def: 0.000500)");

    // Agility 40 at the rate 0.0005: |140 - 40| x 0.0005.
    layer->getUnitAgilitySlider()->setValue(40.0f);
    // The rate goes up to 0.001 and back. The way back is needed for the text below, where 100 x
    // 0.0005 gives the speed 0.050000; at 0.001 it would be 0.100000.
    layer->getATSpeedRateSlider()->setValue(0.001f);
    EXPECT_FLOAT_EQ(unit->getTestATSpeed(), 0.001f);
    EXPECT_FLOAT_EQ(enemy->getTestATSpeed(), 0.001f);
    layer->getATSpeedRateSlider()->setValue(0.0005f);
    // The characters have the new values already; this frame is for the labels.
    _driver.stepFrames(1);
    EXPECT_FLOAT_EQ(unit->getTestAgility(), 40.0f);
    EXPECT_EQ(layer->getUnitAgilityLabel()->getString(), "Agility : 40 /140");
    const std::string progress = layer->getUnitProgressLabel()->getString();
    // Only the start of the text is compared, since the wait at its end depends on how far the
    // battle has run.
    EXPECT_NE(progress.find("Progress (1frame)\n   rate : 0.000500\nspeed : 0.050000\n   wait : "), std::string::npos)
        << progress;
    // The wait keeps moving, so the expected text is built from the unit's present value and not
    // written out as a number. No frame may pass between the label's update and this reading.
    char wait[32];
    std::snprintf(wait, sizeof wait, "Wait : %.0f", static_cast<double>(unit->getWait()));
    EXPECT_EQ(layer->getUnitWaitLabel()->getString(), wait);
}

// The buttons move a slider by 10 and the slider's own range stops them: 60 goes to 50, -2995
// stops at -3000 instead of -3005, and 145 stops at 150 instead of 155. The range reaches beyond
// the agility limit of 140, so slider and effective agility can differ.
TEST_F(TestBattleATLayerTest, PlusTenAtTheSlidersTopStopsThereWhileTheProgressUsesTheLimit)
{
    AT* layer = startATTest();
    ASSERT_NE(layer, nullptr);
    TestBattleUnit* unit = layer->getTestUnit();
    TestBattleEnemy* enemy = layer->getTestEnemy();
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(enemy, nullptr);
    struct Case {
        int tag;
        engine::ControlSlider* slider;
        float start;
        float expected;
    };
    const Case cases[] = {
        {AT::kTagUnitAgilityDown, layer->getUnitAgilitySlider(), 60.0f, 50.0f},
        {AT::kTagEnemyAgilityDown, layer->getEnemyAgilitySlider(), -2995.0f, -3000.0f},
        {AT::kTagUnitAgilityUp, layer->getUnitAgilitySlider(), 145.0f, 150.0f},
        {AT::kTagEnemyAgilityUp, layer->getEnemyAgilitySlider(), 145.0f, 150.0f},
    };
    // The down rows come before the up rows, so both sliders end at 150, which the checks after
    // the loop rely on.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.tag);
        c.slider->setValue(c.start);
        press(layer, c.tag);
        EXPECT_FLOAT_EQ(c.slider->getValue(), c.expected);
        const bool isUnit = c.tag == AT::kTagUnitAgilityUp || c.tag == AT::kTagUnitAgilityDown;
        EXPECT_FLOAT_EQ(isUnit ? unit->getTestAgility() : enemy->getTestAgility(), c.expected);
    }
    // At 150 the agility with buffs is held at 140, so the progress speed is 1 x the rate.
    EXPECT_FLOAT_EQ(unit->getAgilityWithApplyBuffEffect(), 140.0f);
    EXPECT_FLOAT_EQ(enemy->getAgilityWithApplyBuffEffect(), 140.0f);
    EXPECT_FLOAT_EQ(unit->getProgressSpeed(), 0.0005f);
    _driver.stepFrames(1);
    // The label shows the limited agility, 140, although the slider and the test agility stand at
    // 150.
    EXPECT_EQ(layer->getUnitAgilityLabel()->getString(), "Agility : 140 /140");
    EXPECT_NE(layer->getUnitProgressLabel()->getString().find("speed : 0.000500"), std::string::npos);
}

TEST_F(TestBattleATLayerTest, BuffsResistanceAndTheWaitResetReachBothCharacters)
{
    AT* layer = startATTest();
    ASSERT_NE(layer, nullptr);
    TestBattleUnit* unit = layer->getTestUnit();
    TestBattleEnemy* enemy = layer->getTestEnemy();
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(enemy, nullptr);
    // Agility 20 leaves room for the buffs: even with +50 % it stays far below the limit of 140,
    // which would otherwise hide part of the change.
    layer->getUnitAgilitySlider()->setValue(20.0f);
    ASSERT_FLOAT_EQ(unit->getAgilityWithApplyBuffEffect(), 20.0f);

    press(layer, AT::kTagBuffUp);
    EXPECT_FLOAT_EQ(unit->getAgilityWithApplyBuffEffect(), 30.0f) << "+50 % of 20";
    press(layer, AT::kTagBuffDown);
    // The percentages are added before they are applied: +50 and -50 cancel out and give 20 again.
    // Applied one after the other they would give 30 and then 15.
    EXPECT_FLOAT_EQ(unit->getAgilityWithApplyBuffEffect(), 20.0f);
    press(layer, AT::kTagResistOn);
    for (BattleCharacter* character : {static_cast<BattleCharacter*>(unit), static_cast<BattleCharacter*>(enemy)}) {
        // Buffs with id 4 are looked for at 50 and at -50 with 3 turns, those with id 5 at value 1
        // with 99 turns. One press of a button has to reach the unit and the enemy alike.
        EXPECT_EQ(countBuffs(character, 4, 50, 3) + countBuffs(character, 4, -50, 3), 2)
            << "an up and a down agility buff on " << character->getCharacterNumber();
        EXPECT_EQ(countBuffs(character, 5, 1, 99), 1);
    }

    press(layer, AT::kTagResistOff);
    for (BattleCharacter* character : {static_cast<BattleCharacter*>(unit), static_cast<BattleCharacter*>(enemy)}) {
        // The buffs stay in the list after this button and are merely switched off, so the test
        // goes through the list and compares the enabled flag with the buff's direction.
        for (engine::Ref* item : *character->getBuffEffects()) {
            auto* buff = dynamic_cast<BattleBuffEffect*>(item);
            ASSERT_NE(buff, nullptr);
            EXPECT_EQ(buff->isEnabled(), !buff->isMinusEffect()) << "only the down buffs lose their effect";
        }
    }

    // Two different waits, neither of them 200, show that the reset really writes to both
    // characters.
    unit->setWait(5.0f);
    enemy->setWait(7.0f);
    press(layer, AT::kTagWaitReset);
    EXPECT_FLOAT_EQ(unit->getWait(), 200.0f);
    EXPECT_FLOAT_EQ(enemy->getWait(), 200.0f);
}

// Goes through one life of the end-wait monitor: idle, started with the number in the edit box,
// counting down, and stopped. The label, the monitor and the symbol icons on the AT layer have to
// agree at each stage.
TEST_F(TestBattleATLayerTest, TheEndWaitMonitorStartsFromTheBoxAndStops)
{
    AT* layer = startATTest();
    ASSERT_NE(layer, nullptr);
    BattleEndMonitor* monitor = battle()->getEndMonitor();
    ASSERT_NE(monitor, nullptr);
    ASSERT_NE(layer->getEndWaitEditBox(), nullptr);
    EXPECT_EQ(layer->getEndWaitEditBox()->getBoxString(), "2000");
    _driver.stepFrames(1);
    EXPECT_EQ(layer->getEndWaitMonitorLabel()->getString(), "0000 / 0000  -00-  (0.0％)");

    press(layer, AT::kTagEndWaitStart);
    EXPECT_TRUE(monitor->isLimitWaitEnable());
    EXPECT_FLOAT_EQ(monitor->getLimitWait(), 2000.0f);
    EXPECT_FLOAT_EQ(monitor->getUpdateSpeedOfWait(), 50.0f);
    // Refreshes the label directly instead of stepping a frame, so the text is read while the wait
    // still stands at the full 2000 of 2000, or 100.0 %.
    layer->updateEndWait();
    EXPECT_EQ(layer->getEndWaitMonitorLabel()->getString(), "2000 / 2000  -10-  (100.0％)");
    BattleATLayer* atLayer = battle()->getLayerManager()->getBattleLayer()->getATLayer();
    ASSERT_NE(atLayer, nullptr);
    ASSERT_NE(atLayer->getSymbolIcons(), nullptr);
    EXPECT_GT(atLayer->getSymbolIcons()->count(), 0u);

    // Now frames do run, and the current wait has to fall below its starting value.
    _driver.stepSeconds(0.5);
    EXPECT_LT(monitor->getCurrentWait(), 2000.0f) << "the monitor counts the wait down";

    press(layer, AT::kTagEndWaitStop);
    EXPECT_FALSE(monitor->isLimitWaitEnable());
    _driver.stepFrames(1);
    EXPECT_EQ(layer->getEndWaitMonitorLabel()->getString(), "0000 / 0000  -00-  (0.0％)");
    // Either no list or an empty one counts as no icons left after the stop.
    EXPECT_TRUE(atLayer->getSymbolIcons() == nullptr || atLayer->getSymbolIcons()->count() == 0u);

    // A text that is no number reads as 0: no limit.
    layer->getEndWaitEditBox()->setBoxString("many");
    press(layer, AT::kTagEndWaitStart);
    EXPECT_FALSE(monitor->isLimitWaitEnable());
}

// The container holds two pages side by side and slides by one page width: its x is 0 on the first
// page and -w on the second. A press that would lead beyond either end must leave it where it is.
TEST_F(TestBattleATLayerTest, ThePagesSlideOnlyWithinTheirRow)
{
    AT* layer = startATTest();
    ASSERT_NE(layer, nullptr);
    engine::Layer* container = layer->getContainerLayer();
    ASSERT_NE(container, nullptr);
    const float w = layer->getContentSize().width;
    EXPECT_FLOAT_EQ(container->getContentSize().width, 2.0f * w);
    press(layer, AT::kTagSlideLeft);
    // The slide takes time, so the position is read after 0.6 s, when it has come to rest. The
    // presses that should do nothing get the same wait, or a wrong slide could go unnoticed.
    _driver.stepSeconds(0.6);
    EXPECT_FLOAT_EQ(container->getPositionX(), 0.0f) << "nothing before the first page";
    press(layer, AT::kTagSlideRight);
    _driver.stepSeconds(0.6);
    EXPECT_FLOAT_EQ(container->getPositionX(), -w);
    press(layer, AT::kTagSlideRight);
    _driver.stepSeconds(0.6);
    EXPECT_FLOAT_EQ(container->getPositionX(), -w) << "nothing past the last page";
    press(layer, AT::kTagSlideLeft);
    _driver.stepSeconds(0.6);
    EXPECT_FLOAT_EQ(container->getPositionX(), 0.0f);
}

// A party of two has no unit 3, a first wave without enemies no enemy 11: that side is left as it
// was by the start values, the displays and the buttons, while the other side works.
TEST_F(TestBattleATLayerTest, AMissingTestCharacterLeavesItsSideUntouched)
{
    // Runs the whole scene twice, first without the test unit and then without the test enemy.
    for (bool unitMissing : {true, false}) {
        SCOPED_TRACE(unitMissing ? "no test unit" : "no test enemy");
        // Installs the saves again for each round. Without this the second round would still have
        // the party of two from the first, and both sides would be missing.
        ASSERT_TRUE(testsupport::installTestBattleSaves(true));
        if (unitMissing) {
            trimSave("sv_battle_units_test.plist", "mys", 2, false);
        } else {
            trimSave("sv_battle_battles_test.plist", "vss", 0, true);
        }
        AT* layer = startATTest();
        ASSERT_NE(layer, nullptr);
        // Unit and enemy are different types, so both branches are cast to their common base to
        // give the conditional one type.
        BattleCharacter* present = unitMissing ? static_cast<BattleCharacter*>(layer->getTestEnemy())
                                               : static_cast<BattleCharacter*>(layer->getTestUnit());
        ASSERT_NE(present, nullptr);
        EXPECT_EQ(unitMissing ? static_cast<void*>(layer->getTestUnit()) : static_cast<void*>(layer->getTestEnemy()),
                  nullptr);
        engine::ControlSlider* missingSlider =
            unitMissing ? layer->getUnitAgilitySlider() : layer->getEnemyAgilitySlider();
        EXPECT_FLOAT_EQ(missingSlider->getValue(), 20.0f) << "the slider keeps its first value";
        // These presses act on both sides. The missing side must put up with every one of them
        // without a character to work on, while the present side takes the wait reset and exactly
        // one up buff.
        for (int tag : {AT::kTagUnitAgilityUp, AT::kTagEnemyAgilityUp, AT::kTagWaitReset, AT::kTagBuffUp,
                        AT::kTagResistOn, AT::kTagResistOff}) {
            press(layer, tag);
        }
        EXPECT_FLOAT_EQ(missingSlider->getValue(), 20.0f) << "+10 does nothing without its character";
        // Read before any frame is stepped, because the running battle would move the wait away
        // from 200 again.
        EXPECT_FLOAT_EQ(present->getWait(), 200.0f);
        EXPECT_EQ(countBuffs(present, 4, 50, 3), 1);
        // Two frames give the displays the chance to write. The labels of the missing side must
        // still show the texts they were created with.
        _driver.stepFrames(2);
        EXPECT_EQ((unitMissing ? layer->getUnitAgilityLabel() : layer->getEnemyAgilityLabel())->getString(),
                  unitMissing ? "Unit AGI" : "Enemy AGI");
        EXPECT_EQ((unitMissing ? layer->getUnitWaitLabel() : layer->getEnemyWaitLabel())->getString(),
                  unitMissing ? "Unit Wait" : "Enemy Wait");
        EXPECT_EQ((unitMissing ? layer->getUnitProgressLabel() : layer->getEnemyProgressLabel())->getString(),
                  unitMissing ? "Unit Prog" : "Enemy Prog");
        // rfind() with position 0 can match at the very start only, so a result of 0 means that
        // the label begins with this text. It shows that the other side's label is being updated.
        EXPECT_EQ((unitMissing ? layer->getEnemyAgilityLabel() : layer->getUnitAgilityLabel())
                      ->getString()
                      .rfind("Agility : ", 0),
                  0u);
        // Takes this round's scene off and steps two frames so that the director can finish the
        // change, before the next round calls runWithScene() with a new scene.
        director()->popScene();
        _driver.stepFrames(2);
    }
}

} // namespace
