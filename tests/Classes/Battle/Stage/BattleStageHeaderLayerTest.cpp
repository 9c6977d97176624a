/*
 * Checks the battle header: which counters a set places and where, where drops aim, how delayed
 * texts replace each other, and what setup() takes over from the stage data. A test first calls
 * header(), which builds the battle, runs a fresh scene and adds the new header to it; only then
 * does it work on the layer or on the stage data behind it. The parameterized suite holds the sets
 * against one table of tags and places, while the plain tests cover icons, texts, the act panel
 * and a header without counters.
 */
#include "Battle/Stage/BattleStageHeaderLayer.h"

#include "Battle/PartyStatus/BattleProgressController.h"
#include "Battle/Stage/BattleActInfoLayer.h"
#include "Battle/Stage/BattleHeaderItem.h"
#include "Core/Widget/KWLabel.h"
#include "support/BattleStageFixture.h"

#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

class BattleStageHeaderLayerTest : public testsupport::BattleStageFixture {
protected:
    // A header of the set on a running scene, for a battle with the stage texts.
    BattleStageHeaderLayer* header(int set, const Texts& stage = {})
    {
        // The stage texts have to be in place before the header is created: the Set0AutoBattle
        // case expects its own places without any call of setup(), so the header must have read
        // is_auto_battle by then.
        setUpBattle(1, {1}, stage);
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        _header = BattleStageHeaderLayer::create(set);
        // A fatal ASSERT_NE only compiles in functions returning void, so a failed create is
        // reported here without ending the test.
        EXPECT_NE(_header.get(), nullptr);
        scene->addChild(_header.get());
        return _header.get();
    }

    // The picture's path as the search paths resolved it, from the name it was asked by on.
    static std::string pictureName(const std::string& path)
    {
        const std::string root = testsupport::serverResourcesPath();
        // rfind with position 0 is a starts-with test. With the root "/res/" the path
        // "/res/images/a.png" becomes "images/a.png"; a path outside the root comes back whole.
        return path.rfind(root, 0) == 0 ? path.substr(root.size()) : path;
    }

    static std::string barOf(BattleHeaderItem* item)
    {
        engine::SpriteFrame* frame = item->getBackground()->getSpriteFrame();
        // A missing frame or texture gives "(none)", so the comparison fails with a readable text
        // instead of dereferencing null.
        return frame && frame->getTexture() ? pictureName(frame->getTexture()->getPath()) : "(none)";
    }

    // Keeps a reference to the header for the whole test, since header() hands out a raw pointer.
    // A second header() call replaces it.
    engine::RefPtr<BattleStageHeaderLayer> _header;
};

// One header set with the counters expected of it. A tag from 1 to 4 that is missing in items is
// expected to be missing in the header too.
struct SetCase {
    const char* name;
    int set;
    // Goes into the battle as the stage text is_auto_battle, "1" or "0".
    bool autoBattle;
    // Tag to place in the header.
    std::map<int, engine::Vec2> items;
};

class BattleStageHeaderSetTest : public BattleStageHeaderLayerTest, public ::testing::WithParamInterface<SetCase> {};

TEST_P(BattleStageHeaderSetTest, TheSetChoosesTheCountersTheirPlacesAimsAndBursts)
{
    const SetCase& c = GetParam();
    BattleStageHeaderLayer* layer = header(c.set, {{"is_auto_battle", c.autoBattle ? "1" : "0"}});
    EXPECT_NE(layer->getProgressController(), nullptr);
    EXPECT_EQ(layer->getProgressController()->getLocalZOrder(), 1000);
    std::vector<engine::Vec2> aims;
    for (int tag = 1; tag <= 4; ++tag) {
        const auto expected = c.items.find(tag);
        BattleHeaderItem* item = layer->getItem(tag);
        EXPECT_EQ(layer->isContainsInList(tag), expected != c.items.end()) << tag;
        const engine::Vec2 aim = layer->getAimPositionAtItem(tag, layer);
        // For an absent counter the lookup gives null and the aim is the zero point. The remaining
        // checks need an item, so the loop moves on.
        if (expected == c.items.end()) {
            EXPECT_EQ(item, nullptr) << tag;
            EXPECT_EQ(aim, engine::Vec2(0.0f, 0.0f)) << tag;
            continue;
        }
        ASSERT_NE(item, nullptr) << tag;
        EXPECT_EQ(item->getPosition(), expected->second) << tag;
        EXPECT_EQ(item->getString(), "0");
        ASSERT_NE(item->getIcon(), nullptr) << tag;
        // The aim follows the header: moved by (100, 50), it is as far off in the scene.
        engine::Node* scene = layer->getParent();
        // Asked in the scene's space, because relative to the header itself, as for aim above, a
        // move of the header would not show.
        const engine::Vec2 before = layer->getAimPositionAtItem(tag, scene);
        layer->setPosition(layer->getPosition() + engine::Vec2(100.0f, 50.0f));
        const engine::Vec2 after = layer->getAimPositionAtItem(tag, scene);
        // Undoes the move, so the next tag is measured from the same header position.
        layer->setPosition(layer->getPosition() - engine::Vec2(100.0f, 50.0f));
        EXPECT_NEAR(after.x - before.x, 100.0f, 0.01f) << tag;
        EXPECT_NEAR(after.y - before.y, 50.0f, 0.01f) << tag;
        aims.push_back(aim);
        // Auto battle sets the three counters closer together, tag 3 at x 284 instead of 354, and
        // only that third one gets the other bar picture.
        const bool narrowBar = c.autoBattle && tag == 3;
        EXPECT_EQ(barOf(item), narrowBar ? "images/battle/line_bg2.png" : "phtml/img/qox/common/line_bg.png") << tag;
        EXPECT_EQ(item->getBackground()->getOpacity(), 150);
    }
    // Compares neighbours in tag order. Starting at 1 means that a set with no counter or a single
    // one compares nothing.
    for (std::size_t i = 1; i < aims.size(); ++i) {
        EXPECT_NE(aims[i], aims[i - 1]) << "each counter has an aim of its own";
    }
    // Only coins, mana and boxes burst, and only where their counter is.
    for (int dropType = 1; dropType <= 5; ++dropType) {
        // The drop type minus 2 is the counter's tag: type 3 belongs to tag 1, type 5 to tag 3.
        // Types 1 and 2 have no burst in any set, and Set4, which holds only tag 4, has none at
        // all.
        const bool counted = dropType >= 3 && c.items.count(dropType - 2) != 0;
        EXPECT_EQ(layer->getDropItemEffect(dropType) != nullptr, counted) << dropType;
    }
}

const std::map<int, engine::Vec2> kBasic = {{1, {74.0f, 52.0f}}, {2, {214.0f, 52.0f}}, {3, {354.0f, 52.0f}}};

// Sets 0, 1 and 9 share the basic row, sets 2 and 5 have no counters, and set 3 stacks four
// counters in two rows at y 68 and 38. The case names become part of the test names, so they must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Sets, BattleStageHeaderSetTest,
    ::testing::Values(
        SetCase{"Set0", 0, false, kBasic}, SetCase{"Set1", 1, false, kBasic},
        SetCase{"Set0AutoBattle", 0, true, {{1, {64.0f, 52.0f}}, {2, {180.0f, 52.0f}}, {3, {284.0f, 52.0f}}}},
        SetCase{"Set2", 2, false, {}}, SetCase{"Set5", 5, false, {}},
        SetCase{
            "Set3", 3, false, {{4, {74.0f, 68.0f}}, {3, {214.0f, 68.0f}}, {1, {74.0f, 38.0f}}, {2, {214.0f, 38.0f}}}},
        SetCase{"Set4", 4, false, {{4, {74.0f, 52.0f}}}}, SetCase{"Set9", 9, false, kBasic}),
    [](const ::testing::TestParamInfo<SetCase>& info) { return std::string(info.param.name); });

TEST_F(BattleStageHeaderLayerTest, TheTimeCounterShowsTheHeartAndTheBoxTheSmallBox)
{
    // Set 3 is the one in the table above that has both tag 3 and tag 4.
    BattleStageHeaderLayer* layer = header(3);
    EXPECT_EQ(pictureName(layer->getItem(4)->getIcon()->getTexture()->getPath()), "images/common/heart1.png");
    EXPECT_FLOAT_EQ(layer->getItem(4)->getIcon()->getScaleX(), 0.7f);
    EXPECT_EQ(pictureName(layer->getItem(3)->getIcon()->getTexture()->getPath()), "images/common/item_box.png");
    EXPECT_FLOAT_EQ(layer->getItem(3)->getIcon()->getScaleX(), 0.2f);
    EXPECT_EQ(layer->getItem(1)->getNumberLabel()->getHorizontalAlignment(), engine::TextHAlignment::RIGHT);
}

TEST_F(BattleStageHeaderLayerTest, OfTwoDelayedTextsOnlyTheLastShowsHalfASecondAfterIt)
{
    BattleHeaderItem* coins = header(0)->getItem(1);
    // The first text would be due at 0.5 s. The second call at 0.2 s replaces it and is due at 0.7
    // s, so at 0.65 s the counter still shows "0" and at 0.75 s it shows "25".
    coins->updateStringAfterDelay("10", 0.5f);
    _driver.stepSeconds(0.2);
    coins->updateStringAfterDelay("25", 0.5f);
    _driver.stepSeconds(0.45);
    EXPECT_EQ(coins->getString(), "0") << "the first text never shows";
    _driver.stepSeconds(0.1);
    EXPECT_EQ(coins->getString(), "25");
    _driver.stepSeconds(1.0);
    EXPECT_EQ(coins->getString(), "25");
}

TEST_F(BattleStageHeaderLayerTest, SetUpShowsTheStageTotalsAndTheActPanelOnlyWhileTheRetryIsOpen)
{
    const auto setUpWith = [&](int retryCan) {
        BattleStageHeaderLayer* layer = header(0);
        BattleStageData* stage = _data->getStageData();
        engine::Dictionary* retry = engine::Dictionary::create();
        retry->setObject(engine::Integer::create(retryCan), "retry_can");
        retry->setObject(engine::Integer::create(12), "act_use");
        engine::Dictionary* stageData = engine::Dictionary::create();
        stageData->setObject(engine::String::create("1"), "battle_count");
        stageData->setObject(retry, "quest_retry_array");
        stage->setupWithData(stageData);
        // The totals are counted before setup(), which is expected to show them at once, without
        // the delay used for collected drops.
        stage->countupGotSilverCoin(120);
        stage->countupGotMana(7);
        // The counter expects 3, which is 2 + 1, the first arguments: boxes add up across
        // differing second arguments.
        stage->countupGotTresureBox(2, 1);
        stage->countupGotTresureBox(1, 3);
        layer->setup(engine::Rect(320.0f, 900.0f, 640.0f, 90.0f));
        return layer;
    };
    BattleStageHeaderLayer* closed = setUpWith(0);
    EXPECT_EQ(closed->getPosition(), engine::Vec2(320.0f, 900.0f));
    EXPECT_EQ(closed->getContentSize(), engine::Size(640.0f, 90.0f));
    ASSERT_NE(closed->getProgressController(), nullptr);
    EXPECT_EQ(closed->getProgressController()->getPosition(), engine::Vec2(410.0f, 52.0f));
    EXPECT_EQ(closed->getProgressController()->getContentSize(), engine::Size(200.0f, 90.0f));
    EXPECT_EQ(closed->getItem(1)->getString(), "120");
    EXPECT_EQ(closed->getItem(2)->getString(), "7");
    EXPECT_EQ(closed->getItem(3)->getString(), "3");
    // With the retry closed the panel still exists and is only hidden, so callers can rely on
    // getActInfoLayer() after setup().
    ASSERT_NE(closed->getActInfoLayer(), nullptr);
    EXPECT_FALSE(closed->getActInfoLayer()->isVisible());
    EXPECT_EQ(closed->getActInfoLayer()->getLocalZOrder(), 1002);

    // The open case needs a fresh battle, so the fixture is restarted by hand. closed must not be
    // used from here on, as _header is about to hold another header.
    TearDown();
    SetUp();
    BattleStageHeaderLayer* open = setUpWith(1);
    ASSERT_NE(open->getActInfoLayer(), nullptr);
    EXPECT_TRUE(open->getActInfoLayer()->isVisible());
    // 90 is the height of the rect given to setup(), so the panel starts at the header's top edge.
    EXPECT_FLOAT_EQ(open->getActInfoLayer()->getPositionY(), 90.0f);
    ASSERT_NE(open->getActInfoLayer()->getRetryData(), nullptr);
    EXPECT_EQ(open->getActInfoLayer()->getRetryData()->getUseAct(), 12);
    EXPECT_FLOAT_EQ(open->getHeightOfRetryInfoLayer(), open->getActInfoLayer()->getContentSize().height);
}

TEST_F(BattleStageHeaderLayerTest, AHeaderWithoutCountersAimsAtTheZeroPointAndPlaysNoBurst)
{
    BattleStageHeaderLayer* layer = header(2);
    EXPECT_EQ(layer->getAimPositionAtItem(1, layer), engine::Vec2(0.0f, 0.0f));
    // Without a counter even a null target node is accepted and gives the zero point.
    EXPECT_EQ(layer->getAimPositionAtItem(1, nullptr), engine::Vec2(0.0f, 0.0f));
    // Neither this call nor setup() has a counter to work on here; the test passes if both return
    // and no counter has appeared afterwards.
    layer->playDropItemEffect(3);
    layer->setup(engine::Rect(0.0f, 0.0f, 640.0f, 90.0f));
    EXPECT_EQ(layer->getItem(1), nullptr);
}

} // namespace
