/*
 * Follows a battle drop from its creation to the end of its collection, with the real stage,
 * stepped frames and recorded sounds. The type, rarity and amount settle which sprites are made;
 * they then burst out and land, and later fly to an aim point and leave the batch node. The steps
 * have an order: playMovementDrop, a wait until it is finished, setupCompletedDrop,
 * playMovementCollect, another wait and setupCompletedCollect. The layers aren't children of the
 * stage, only their batch nodes are, so the fixture keeps a reference to each drop it makes.
 */
#include "Battle/Stage/BattleDropItemLayer.h"

#include "Battle/Stage/BattleDropItemEffect.h"
#include "Battle/Stage/BattleStageHeaderLayer.h"
#include "Battle/Step/BattleStep.h"
#include "Battle/Step/BattleStepCreator.h"
#include "Battle/Step/BattleStepProgressors.h"
#include "Core/Audio/AudioManager.h"
#include "support/BattleStageFixture.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A clear direction that stays, so that drops arrive while the battle is in it.
class StayingStep : public BattleStep {
public:
    void initialize() override {}
    void updateFirst(float) override {}
    // Asks for no further step, so the battle remains in this one for as long as the test runs.
    void updateRunning(float) override {}
    void terminate() override {}
};

// Swaps in the staying step for CLEAR alone; other steps are still made by the base creator.
class StayingClearCreator : public BattleStepCreator {
public:
    ENGINE_CREATE_FUNC(StayingClearCreator)
    BattleStep* create(BStepID id) override
    {
        return id == BStepID::CLEAR ? new StayingStep() : BattleStepCreator::create(id);
    }
};

constexpr const char* kCoinSound = "sounds/se/drop_coin.mp3";
constexpr const char* kManaSound = "sounds/se/drop_mana.mp3";

// A stage, the drop sounds mapped and a recording audio back end.
class BattleDropItemLayerTest : public testsupport::BattleStageFixture {
protected:
    void SetUp() override
    {
        BattleStageFixture::SetUp();
        // A failure here ends SetUp early, and the test body is then not run. The mapping has to
        // be written and its folder on the search path before sounds are played by number.
        ASSERT_TRUE(
            testsupport::writeSoundMapping(_dir.file("pack/"), {{"1214", kCoinSound}, {"1215", kManaSound}}, false));
        engine::FileUtils::getInstance()->addSearchPath(_dir.file("pack/"), true);
        _audio = recordAudio();
        setUpBattle(3, {1});
        buildStage();
    }

    // A drop of the type and amount, its items on the stage.
    BattleDropItemLayer* drop(int type, int amount, int rare = 0)
    {
        BattleDropItemLayer* layer = BattleDropItemLayer::createWithDropItemType(type);
        // The rarity has to be set before the amount, because setDropItemNum makes the sprites and
        // the rarity picks a box's frame.
        layer->setDropItemRare(rare);
        layer->setDropItemNum(amount, _stage.get(), 7);
        _kept.emplace_back(layer);
        return layer;
    }

    // The items of the drop, landed on the stage.
    BattleDropItemLayer* landed(int type, int amount)
    {
        BattleDropItemLayer* layer = drop(type, amount);
        layer->playMovementDrop(0.0f, engine::Vec2(300.0f, 200.0f));
        // Gives the fall at most 120 frames; a drop that never finishes fails the check and
        // doesn't hang the test.
        EXPECT_TRUE(_driver.stepUntil([&] { return layer->isFinishedDropOfAllItems(); }, 120));
        layer->setupCompletedDrop();
        return layer;
    }

    // Counts the items that carry the collect action at this moment. Items not yet sent have none,
    // so the count tells how many a collect has started.
    static int flying(BattleDropItemLayer* layer)
    {
        int count = 0;
        for (engine::Ref* item : *layer->getItems()) {
            count +=
                static_cast<engine::Node*>(item)->getActionByTag(BattleDropItemLayer::kActionTagCollect) != nullptr;
        }
        return count;
    }

    // The queued sounds are played, then the effects of the file counted.
    int played(const char* path)
    {
        AudioManager::sharedManager()->update(1.0f);
        return testsupport::audioCallCount(_audio, "playEffect", path);
    }

    // Records the calls made to it. Tests clear it after the drops have landed, so that sounds
    // from the drop itself aren't counted.
    engine::NullAudioBackend* _audio = nullptr;
    // The test is the drops' owner.
    std::vector<engine::RefPtr<BattleDropItemLayer>> _kept;
};

// ---- items ----------------------------------------------------------------------------------

struct ItemsCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    int type;
    int amount;
    int rare;
    // How many sprites are made. For hearts, crystals and boxes it follows the amount up to 29, so
    // 100000 hearts give 29 sprites while the drop item number stays 100000.
    std::size_t sprites;
    float scale;
    const char* frame;
    // The drop item number: the table count for coins and mana, else the exact amount.
    int number;
};

class BattleDropItemSpritesTest : public BattleDropItemLayerTest, public ::testing::WithParamInterface<ItemsCase> {};

TEST_P(BattleDropItemSpritesTest, TheTypeAndAmountGiveTheSpritesTheirCountScaleAndFrame)
{
    const ItemsCase& c = GetParam();
    BattleDropItemLayer* layer = drop(c.type, c.amount, c.rare);
    ASSERT_NE(layer->getItems(), nullptr);
    ASSERT_NE(layer->getItemsBatchNode(), nullptr);
    EXPECT_EQ(layer->getItemsBatchNode()->getParent(), _stage.get());
    EXPECT_EQ(layer->getItemsBatchNode()->getLocalZOrder(), 7);
    EXPECT_EQ(layer->getItems()->count(), c.sprites);
    EXPECT_EQ(layer->getDropItemNum(), c.number);
    engine::SpriteFrame* frame =
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(std::string("images/common/") + c.frame);
    ASSERT_NE(frame, nullptr);
    for (engine::Ref* object : *layer->getItems()) {
        auto* item = static_cast<engine::Sprite*>(object);
        EXPECT_FLOAT_EQ(item->getScaleY(), c.scale);
        // The sprites exist as soon as the amount is set, but stay hidden until the drop is
        // played.
        EXPECT_FALSE(item->isVisible());
        EXPECT_EQ(item->getTextureRect().origin, frame->getRect().origin) << c.frame;
        EXPECT_EQ(item->getParent(), layer->getItemsBatchNode());
    }
}

// Coins and mana go by a table of amounts. Silver 119 gives 10 coins at 0.4 and 120 gives 5 at
// 0.6, so passing a row's edge can mean fewer but larger sprites; beyond 180 it stays at 15. Mana
// 36 and 99 lie in one row with 8. For boxes, rarity 2 uses item_box3 and rarity 3 item_box2, and
// a rarity of -4 gets the same frame as 1.
INSTANTIATE_TEST_SUITE_P(Drops, BattleDropItemSpritesTest,
                         ::testing::Values(ItemsCase{"FewSilverCoins", 3, 1, 0, 3, 0.4f, "coin1.png", 3},
                                           ItemsCase{"Silver119", 3, 119, 0, 10, 0.4f, "coin1.png", 10},
                                           ItemsCase{"Silver120", 3, 120, 0, 5, 0.6f, "coin1.png", 5},
                                           ItemsCase{"Silver180", 3, 180, 0, 15, 0.6f, "coin1.png", 15},
                                           ItemsCase{"HugeSilver", 3, 2000000000, 0, 15, 0.6f, "coin1.png", 15},
                                           ItemsCase{"Mana5", 4, 5, 0, 3, 0.6f, "mana.png", 3},
                                           ItemsCase{"Mana36", 4, 36, 0, 8, 0.8f, "mana.png", 8},
                                           ItemsCase{"Mana99", 4, 99, 0, 8, 0.8f, "mana.png", 8},
                                           ItemsCase{"Mana1000", 4, 1000, 0, 15, 0.8f, "mana.png", 15},
                                           ItemsCase{"Hearts", 1, 4, 0, 4, 1.0f, "heart1.png", 4},
                                           ItemsCase{"Crystals", 2, 2, 0, 2, 1.0f, "crystal.png", 2},
                                           ItemsCase{"HugeHearts", 1, 100000, 0, 29, 1.0f, "heart1.png", 100000},
                                           ItemsCase{"BoxOfRarity1", 5, 1, 1, 1, 0.8f, "item_box.png", 1},
                                           ItemsCase{"BoxOfRarity2", 5, 2, 2, 2, 0.8f, "item_box3.png", 2},
                                           ItemsCase{"BoxOfRarity3", 5, 1, 3, 1, 0.8f, "item_box2.png", 1},
                                           ItemsCase{"BoxOfNoRarity", 5, 1, -4, 1, 0.8f, "item_box.png", 1},
                                           ItemsCase{"HugeBoxes", 5, 500000, 3, 29, 0.8f, "item_box2.png", 500000}),
                         [](const ::testing::TestParamInfo<ItemsCase>& info) { return std::string(info.param.name); });

TEST(BattleDropItemTableTest, AmountsNoRowHoldsKeepTheDefaults)
{
    // Without a matching row the size is 0.6 and the count is the amount itself, even a negative
    // one. The last case is the contrast: 0 silver does lie in a row and gives 3 at 0.4.
    const struct {
        int type;
        int amount;
        float size;
        int count;
    } cases[] = {{3, -1, 0.6f, -1}, {4, -5, 0.6f, -5}, {1, 40, 0.6f, 40}, {5, 7, 0.6f, 7}, {3, 0, 0.4f, 3}};
    for (const auto& c : cases) {
        const engine::ValueMap table = BattleDropItemLayer::getItemSizeAndDropCount(c.type, c.amount);
        EXPECT_FLOAT_EQ(table.at("size").asFloat(), c.size) << c.type << " " << c.amount;
        EXPECT_EQ(table.at("count").asInt(), c.count) << c.type << " " << c.amount;
    }
}

// The table would give 3 coins for 0 silver, so the drop has to stop at the zero amount before
// using that count. Both finished checks are true with no items, which lets a caller that waits
// for them go on at once.
TEST_F(BattleDropItemLayerTest, AnAmountOfZeroMakesNothingAndNeverDrops)
{
    BattleDropItemLayer* layer = drop(3, 0);
    EXPECT_EQ(layer->getItems(), nullptr);
    EXPECT_EQ(layer->getItemsBatchNode(), nullptr);
    layer->playMovementDrop(0.0f, engine::Vec2(100.0f, 100.0f));
    layer->playMovementCollect(engine::Vec2(0.0f, 0.0f), 0.3f);
    EXPECT_EQ(layer->getPhase(), BattleDropItemLayer::PHASE_NONE);
    EXPECT_TRUE(layer->isFinishedDropOfAllItems());
    EXPECT_TRUE(layer->isFinishedCollectOfAllItems());
}

TEST_F(BattleDropItemLayerTest, AnUnknownTypeMakesNoItems)
{
    BattleDropItemLayer* layer = drop(6, 3);
    EXPECT_EQ(layer->getItems(), nullptr);
    layer->playMovementDrop(0.0f, engine::Vec2(100.0f, 100.0f));
    EXPECT_EQ(layer->getPhase(), BattleDropItemLayer::PHASE_NONE);
}

// ---- movements ------------------------------------------------------------------------------

TEST_F(BattleDropItemLayerTest, ItemsAppearAfterTheDelayBurstAroundTheDropperAndLieOnTheStage)
{
    BattleDropItemLayer* layer = drop(1, 6);
    const engine::Vec2 from(300.0f, 200.0f);
    layer->playMovementDrop(0.5f, from);
    EXPECT_EQ(layer->getPhase(), BattleDropItemLayer::PHASE_DROPPING);
    // The delay of 0.5 and the pause of 0.2 make 0.7 seconds, so at 0.6 the items are in place but
    // still hidden.
    _driver.stepSeconds(0.6);
    for (engine::Ref* object : *layer->getItems()) {
        auto* item = static_cast<engine::Sprite*>(object);
        EXPECT_FALSE(item->isVisible()) << "the delay and the 0.2 s pause are not over";
        EXPECT_FLOAT_EQ(item->getScaleY(), 0.8f);
        EXPECT_EQ(item->getPositionX(), from.x);
        // Items start 45 above the dropper with a spread of 10 either way, here between 235 and
        // 255.
        EXPECT_NEAR(item->getPositionY(), from.y + 45.0f, 10.0f);
    }
    EXPECT_FALSE(layer->isFinishedDropOfAllItems());
    // Delay, pause, scatter (under 0.2 s), arc (under 0.5 s), bounce and the hearts' 0.2 s rest.
    _driver.stepSeconds(0.5 + 0.2 + 0.19 + 0.5 + 0.15 + 0.2 - 0.6 + 0.05);
    // The longest course adds up to 1.74 seconds. The 0.6 already run are taken off and 0.05 added
    // as slack, so 1.79 seconds have passed in all.
    EXPECT_TRUE(layer->isFinishedDropOfAllItems());
    for (engine::Ref* object : *layer->getItems()) {
        auto* item = static_cast<engine::Sprite*>(object);
        EXPECT_TRUE(item->isVisible());
        // The arc and bounce end 1.3 times the side step away, below where the item appeared.
        EXPECT_LE(std::abs(item->getPositionX() - from.x), 59.0f * 1.3f + 0.01f);
        // 255 is the highest point an item can start from, so each one must have come to rest
        // lower than that.
        EXPECT_LT(item->getPositionY(), from.y + 55.0f);
    }
}

TEST_F(BattleDropItemLayerTest, CollectedItemsFlyToTheAimAndLeaveTheStage)
{
    BattleDropItemLayer* layer = landed(5, 3);
    const engine::Vec2 aim(50.0f, 600.0f);
    layer->playMovementCollect(aim, 0.3f);
    EXPECT_EQ(layer->getPhase(), BattleDropItemLayer::PHASE_COLLECTING);
    EXPECT_EQ(flying(layer), 3);
    EXPECT_FALSE(layer->isFinishedCollectOfAllItems());
    _driver.stepSeconds(0.35);
    EXPECT_TRUE(layer->isFinishedCollectOfAllItems());
    // Items leave the batch node as they arrive; the item array is checked for null only after
    // setupCompletedCollect.
    EXPECT_EQ(layer->getItemsBatchNode()->getChildrenCount(), 0u);
    layer->setupCompletedCollect();
    EXPECT_EQ(layer->getPhase(), BattleDropItemLayer::PHASE_COLLECTED);
    EXPECT_EQ(layer->getItems(), nullptr);
}

TEST_F(BattleDropItemLayerTest, ACollectOfNoItemsStillSendsOneAndASecondCollectSkipsTheFlyingOnes)
{
    BattleDropItemLayer* layer = landed(1, 5);
    // The last argument is how many items to send. A 0 is raised to one, and the 2 that follows
    // picks two hearts not yet on their way, which makes three in flight.
    layer->playMovementCollect(engine::Vec2(10.0f, 10.0f), 0.5f, 0);
    EXPECT_EQ(flying(layer), 1);
    layer->playMovementCollect(engine::Vec2(10.0f, 10.0f), 0.5f, 2);
    EXPECT_EQ(flying(layer), 3);
    // The flying ones keep their places in the order of arrival: items 1, 2 and 3.
    for (std::size_t i = 0; i < 3; ++i) {
        // Tags count from 1 in the order the items are sent, so the item at index 0 has tag 1.
        EXPECT_EQ(static_cast<engine::Node*>(layer->getItems()->getObjectAtIndex(i))->getTag(),
                  static_cast<int>(i) + 1);
    }
    _driver.stepSeconds(0.8);
    // The two hearts that were never sent don't hold the collect back from being finished.
    EXPECT_TRUE(layer->isFinishedCollectOfAllItems());
    EXPECT_EQ(layer->getItemsBatchNode()->getChildrenCount(), 2u) << "two hearts nobody took stay";
}

TEST_F(BattleDropItemLayerTest, EveryFifthArrivalFromTheFirstSoundsAndHeartsNever)
{
    BattleDropItemLayer* boxes = landed(5, 12);
    BattleDropItemLayer* mana = landed(4, 20);
    BattleDropItemLayer* hearts = landed(1, 12);
    // Comes after all three drops have landed and before any is collected, so only arrivals are
    // counted.
    _audio->clearCalls();
    boxes->playMovementCollect(engine::Vec2(0.0f, 0.0f), 0.3f);
    mana->playMovementCollect(engine::Vec2(0.0f, 0.0f), 0.3f);
    hearts->playMovementCollect(engine::Vec2(0.0f, 0.0f), 0.3f);
    _driver.stepSeconds(1.0);
    // Boxes share the coin sound. If the number were mapped to another file, the counts below
    // would look for the wrong path.
    ASSERT_EQ(AudioManager::sharedManager()->getFilenameWithMappingNo(1214), kCoinSound);
    EXPECT_EQ(played(kCoinSound), 3) << "boxes 1, 6 and 11";
    EXPECT_EQ(played(kManaSound), 2) << "mana 1 and 6 of 8";
}

TEST_F(BattleDropItemLayerTest, NoCollectSoundDuringTheClearDirection)
{
    BattleDropItemLayer* coins = landed(3, 100);
    // Both progressors get the creator, so the step stays whichever of them makes it.
    _system->getMainProgressor()->setStepCreator(StayingClearCreator::create());
    _system->getInterruptProgressor()->setStepCreator(StayingClearCreator::create());
    _system->changeStep(BStepID::CLEAR);
    // Changing the step only asks for it; the update, with no time passing, enters it.
    _system->updateSystem(0.0f);
    ASSERT_EQ(_system->getStep(), BStepID::CLEAR);
    _audio->clearCalls();
    coins->playMovementCollect(engine::Vec2(0.0f, 0.0f), 0.3f);
    _driver.stepSeconds(1.0);
    // The coins did arrive, so the silence checked next comes from the step and not from a flight
    // that never ended.
    EXPECT_TRUE(coins->isFinishedCollectOfAllItems());
    EXPECT_EQ(played(kCoinSound), 0);
}

TEST_F(BattleDropItemLayerTest, AnArrivingCoinRestartsTheHeaderCountersBurst)
{
    BattleDropItemEffect* burst = _stage->getHeaderLayer()->getDropItemEffect(3);
    ASSERT_NE(burst, nullptr);
    ASSERT_NE(burst->getParticle(), nullptr);
    EXPECT_FALSE(burst->getParticle()->isActive());
    BattleDropItemLayer* coins = landed(3, 10);
    // The header is asked for the burst by drop type, 3 for silver, but for the aim by the
    // counter's own position, 1.
    coins->playMovementCollect(_stage->getHeaderLayer()->getAimPositionAtItem(1, _stage.get()), 0.3f);
    // Stops at the first frame on which the particle is active, so a short burst can't be over
    // before it is checked. Running out of the 60 frames shows up in the next line.
    _driver.stepUntil([&] { return burst->getParticle()->isActive(); }, 60);
    EXPECT_TRUE(burst->getParticle()->isActive());
    // The burst of type 4, mana, must stay still: an arrival restarts just the counter of its own
    // type.
    EXPECT_FALSE(_stage->getHeaderLayer()->getDropItemEffect(4)->getParticle()->isActive());
}

} // namespace
