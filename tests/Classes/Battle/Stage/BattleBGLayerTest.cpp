/*
 * Checks the stage's background: the pictures and speeds of its layers, timed and open-ended
 * scrolling, and the shake, which moves a temporary sprite showing the drawn background. The last
 * test covers the stage effect layer instead. The fixture builds a battle and its stage, then
 * borrows the background from the stage for the helpers to query. Time moves as a test steps
 * frames, 60 to a second, so durations in the data turn into frame counts. A running shake is
 * recognised by the tag of its sprite among the background's children.
 */
#include "Battle/Stage/BattleBGLayer.h"

#include "Battle/Action/BattleEffectBaseLayer.h"
#include "Battle/Action/BattleLayerEffect.h"
#include "Battle/Stage/BattleStageEffectLayer.h"
#include "Core/Widget/ScrolledSpriteLayer.h"
#include "support/BattleStageFixture.h"

#include "engine/base/ValueObjects.h"
#include "engine/platform/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using testsupport::BattleStageFixture;

// The stage's background, built by the stage as a battle builds it (background 101).
class BattleBGLayerTest : public BattleStageFixture {
protected:
    void SetUp() override
    {
        BattleStageFixture::SetUp();
        setUpBattle(1, {1});
        buildStage();
        // Fetched after buildStage(), which creates the background. The pointer is borrowed from
        // the stage and owns nothing.
        _bg = _stage->getBGLayer();
        // A fixed seed makes anything drawn at random the same in every run.
        engine::Random::srand48(7);
    }

    ScrolledSpriteLayer* layer(int type) const { return _bg->getBackGroundByType(type); }

    // Null both when no child has the tag and when the child is not a sprite, so a null result
    // serves as the sign that a shake is over.
    engine::Sprite* shakeSprite(int tag) const { return dynamic_cast<engine::Sprite*>(_bg->getChildByTag(tag)); }

    // Measures how far a node is from the middle of the layer, whatever the direction. The shake
    // tests can thus check the radius without knowing which way a move went.
    float distanceFromCentre(engine::Node* node) const
    {
        const engine::Size& size = _bg->getContentSize();
        return std::hypot(node->getPositionX() - size.width * 0.5f, node->getPositionY() - size.height * 0.5f);
    }

    BattleBGLayer* _bg = nullptr;
};

TEST_F(BattleBGLayerTest, TheThreeBackLayersShowTheirPicturesAndLayerZeroStaysEmpty)
{
    const struct {
        int type;
        const char* picture;
        float speed;
    } layers[] = {{BattleBGLayer::BG_TYPE_FLOOR, "images/battle_bg/101-1.png", 5.0f},
                  {BattleBGLayer::BG_TYPE_BACK, "images/battle_bg/101-2.png", 2.0f},
                  {BattleBGLayer::BG_TYPE_MOST_BACK, "images/battle_bg/101-3.png", 0.0f}};
    // Four entries, because the empty layer 0 is counted with the three that have pictures.
    ASSERT_EQ(_bg->getBackGrounds()->count(), 4u);
    for (const auto& l : layers) {
        ScrolledSpriteLayer* background = layer(l.type);
        ASSERT_NE(background->getTexture(), nullptr) << l.type;
        EXPECT_TRUE(background->getTexture()->getPath().ends_with(l.picture)) << background->getTexture()->getPath();
        // The table holds the speeds as positive numbers and the layer keeps them negated. The
        // starting speeds 5, 2 and 0 are not the three-tenths steps that
        // setScrollSpeedWithFrontBase() produces, which would give 1.5 behind a floor of 5.
        EXPECT_FLOAT_EQ(background->getScrollSpeed(), -l.speed) << l.type;
        // Centred on the stage, standing on its bottom edge.
        EXPECT_EQ(background->getPosition(),
                  engine::Vec2(_bg->getContentSize().width * 0.5f, background->getContentSize().height * 0.5f))
            << l.type;
    }
    EXPECT_EQ(layer(0)->getTexture(), nullptr);
    EXPECT_EQ(layer(0)->getSprites(), nullptr);
    // Types 0 to 3 exist, so 4 and -1 are the nearest values outside on either side; both must
    // give null.
    EXPECT_EQ(layer(4), nullptr);
    EXPECT_EQ(layer(-1), nullptr);
}

TEST_F(BattleBGLayerTest, EachLayerScrollsAtThreeTenthsOfTheOneInFrontAndTheMostBackStandsStill)
{
    // The floor takes the front speed itself and the back layer 0.3 of it: 10 gives 10 and 3, 5
    // gives 5 and 1.5.
    const struct {
        float front;
        float floor;
        float back;
    } cases[] = {{10.0f, 10.0f, 3.0f}, {5.0f, 5.0f, 1.5f}, {0.0f, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        _bg->setScrollSpeedWithFrontBase(c.front);
        // Speeds are kept negated: a positive one moves the row to the left.
        EXPECT_FLOAT_EQ(layer(BattleBGLayer::BG_TYPE_FLOOR)->getScrollSpeed(), -c.floor) << c.front;
        EXPECT_FLOAT_EQ(layer(BattleBGLayer::BG_TYPE_BACK)->getScrollSpeed(), -c.back) << c.front;
        EXPECT_FLOAT_EQ(layer(BattleBGLayer::BG_TYPE_MOST_BACK)->getScrollSpeed(), 0.0f) << c.front;
        EXPECT_FLOAT_EQ(layer(0)->getScrollSpeed(), 0.0f) << c.front;
    }
}

TEST_F(BattleBGLayerTest, ATimedScrollMovesTheFloorAndStopsByItselfAndResetGoesBackToTheStart)
{
    _bg->setScrollSpeedWithFrontBase(10.0f);
    // The test follows the first sprite of the floor's row, since its position shows the movement
    // directly.
    auto* first = static_cast<engine::Sprite*>(layer(BattleBGLayer::BG_TYPE_FLOOR)->getSprites()->getObjectAtIndex(0));
    const float startX = first->getPositionX();
    _bg->startScroll(0.5f, 0.0f);
    EXPECT_TRUE(layer(BattleBGLayer::BG_TYPE_FLOOR)->isScrolling());
    _driver.stepFrames(12);
    // 10 points a frame at 30 frames a second, for a fifth of a second.
    EXPECT_NEAR(first->getPositionX(), startX - 60.0f, 1.0f);
    // 12 and 30 frames make 0.7 seconds, past the 0.5 asked for, so the scroll must have ended
    // without a call to stopScroll().
    _driver.stepFrames(30);
    EXPECT_FALSE(layer(BattleBGLayer::BG_TYPE_FLOOR)->isScrolling());
    EXPECT_FALSE(layer(BattleBGLayer::BG_TYPE_BACK)->isScrolling());

    // A duration of 0 sets no end: after 120 frames, two seconds, the floor still scrolls until it
    // is stopped. The second argument is the speed of the most back layer, kept negated as -4.
    _bg->startScroll(0.0f, 4.0f);
    EXPECT_FLOAT_EQ(layer(BattleBGLayer::BG_TYPE_MOST_BACK)->getScrollSpeed(), -4.0f);
    _driver.stepFrames(120);
    EXPECT_TRUE(layer(BattleBGLayer::BG_TYPE_FLOOR)->isScrolling());
    _bg->stopScroll();
    EXPECT_FALSE(layer(BattleBGLayer::BG_TYPE_FLOOR)->isScrolling());
    _bg->resetScroll();
    EXPECT_EQ(layer(BattleBGLayer::BG_TYPE_FLOOR)->getScrollOffset(), engine::Vec2(0.0f, 0.0f));
}

// One shake and what it should produce. `tag` goes into the data and `expectedTag` is what the
// sprite carries: 7 is kept, while 0 and -3 both fall back to 100. `delay` is in seconds.
struct ShakeCase {
    const char* name;
    int count;
    int tag;
    int expectedTag;
    float delay;
};

// Inherits the built stage from the base fixture and adds only the case parameter.
class BattleBGShakeTest : public BattleBGLayerTest, public ::testing::WithParamInterface<ShakeCase> {};

// Each move takes a quarter of a second (15 frames) out and as much back.
TEST_P(BattleBGShakeTest, TheSpriteMovesOutAndBackScalingOnTheFirstAndLastMoveThenGoes)
{
    const ShakeCase& c = GetParam();
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create("shake"), "Name");
    data->setObject(engine::Integer::create(c.count), "Count");
    data->setObject(engine::Integer::create(c.tag), "Tag");
    // The radius is passed as text while the other values are numbers; the distance of 12 checked
    // below shows that it is converted.
    data->setObject(engine::String::create("12"), "Radius");
    data->setObject(engine::Float::create(0.25f), "Speed");
    data->setObject(engine::Float::create(1.2f), "Scale");
    data->setObject(engine::Float::create(c.delay), "Delay");
    _bg->actionWithData(data);

    // Held, since the layer lets it go as its last move ends.
    engine::RefPtr<engine::Sprite> sprite = shakeSprite(c.expectedTag);
    // The sprite is expected right after the call, before any frame has passed, even in the case
    // with a delay. The delay holds back the movement, not the sprite.
    ASSERT_NE(sprite, nullptr);
    // The bottom of the drawn picture, the layer's size, upside up again, over every layer.
    const engine::Rect& rect = sprite->getTextureRect();
    EXPECT_EQ(rect.size, _bg->getContentSize());
    EXPECT_FLOAT_EQ(rect.origin.y, sprite->getTexture()->getContentSize().height - _bg->getContentSize().height);
    EXPECT_TRUE(sprite->isFlippedY());
    EXPECT_EQ(sprite->getOpacity(), 255);
    EXPECT_GT(sprite->getLocalZOrder(), layer(BattleBGLayer::BG_TYPE_FLOOR)->getLocalZOrder());
    EXPECT_FLOAT_EQ(distanceFromCentre(sprite.get()), 0.0f);

    // 0.5 seconds make 30 frames, during which the scale must stay at 1. Without a delay this
    // steps no frames.
    const int delayFrames = static_cast<int>(std::lround(c.delay * 60.0f));
    _driver.stepFrames(delayFrames);
    EXPECT_FLOAT_EQ(sprite->getScale(), 1.0f);
    _driver.stepFrames(15);
    EXPECT_NEAR(sprite->getScale(), 1.2f, 1e-3f);
    EXPECT_NEAR(distanceFromCentre(sprite.get()), 12.0f, 0.05f);
    _driver.stepFrames(15);
    EXPECT_NEAR(distanceFromCentre(sprite.get()), 0.0f, 0.05f);
    // With a single move the first is also the last, so it scales back to 1 on its way home. With
    // two or three moves the scale stays at 1.2 until the last one returns.
    EXPECT_NEAR(sprite->getScale(), c.count == 1 ? 1.0f : 1.2f, 1e-3f);
    // 30 frames for each remaining move: 60 for three moves, 30 for two, none for one.
    _driver.stepFrames(30 * (c.count - 1));
    EXPECT_NEAR(sprite->getScale(), 1.0f, 1e-3f);
    // Leaves a little room after the last move for the sprite to be taken out of the layer.
    _driver.stepFrames(2);
    EXPECT_EQ(shakeSprite(c.expectedTag), nullptr);
    EXPECT_EQ(sprite->getParent(), nullptr);
}

// The case names become part of the test names, so they must be unique and keep to letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Shakes, BattleBGShakeTest,
                         ::testing::Values(ShakeCase{"OneMoveWithoutTag", 1, 0, 100, 0.0f},
                                           ShakeCase{"ThreeMovesTagged", 3, 7, 7, 0.0f},
                                           ShakeCase{"TwoMovesAfterADelay", 2, -3, 100, 0.5f}),
                         [](const ::testing::TestParamInfo<ShakeCase>& info) { return std::string(info.param.name); });

TEST_F(BattleBGLayerTest, ShakeStopWithoutATagEndsTheDefaultShakeAfterItsDelay)
{
    BattleBGLayer::shake_config config;
    // 20 moves of half a second each last 10 seconds, far longer than the test, so a sprite that
    // disappears was stopped and did not run out.
    config.count = 20;
    config.radius = 8.0f;
    config.duration = 0.25f;
    config.scale = 1.1f;
    _bg->shake(config);
    ASSERT_NE(shakeSprite(100), nullptr);

    engine::Dictionary* stop = engine::Dictionary::create();
    stop->setObject(engine::String::create("shake stop"), "Name");
    stop->setObject(engine::Float::create(0.5f), "Delay");
    _bg->actionWithData(stop);
    // The stop waits 0.5 seconds, or 30 frames: after 27 the shake still runs, after 32 it is
    // gone.
    _driver.stepFrames(27);
    EXPECT_NE(shakeSprite(100), nullptr);
    _driver.stepFrames(5);
    EXPECT_EQ(shakeSprite(100), nullptr);

    // Other names, and no data at all, do nothing.
    _bg->shake(config);
    engine::Dictionary* other = engine::Dictionary::create();
    other->setObject(engine::String::create("flash"), "Name");
    _bg->actionWithData(other);
    _bg->actionWithData(nullptr);
    // Longer than the 30 frames the real stop needed, so a delayed stop set off by either call
    // would have shown by now.
    _driver.stepFrames(40);
    EXPECT_NE(shakeSprite(100), nullptr);
    // Called directly, the stop works at once; no frame is stepped before the check.
    _bg->stopShakeByTag(100);
    EXPECT_EQ(shakeSprite(100), nullptr);
}

TEST_F(BattleBGLayerTest, TheSameEffectAddedTwiceToAStageEffectLayerPlaysAndCountsOnce)
{
    BattleStageEffectLayer* layer = BattleStageEffectLayer::create(engine::Rect(10.0f, 20.0f, 300.0f, 200.0f));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getPosition(), engine::Vec2(10.0f, 20.0f));
    EXPECT_EQ(layer->getContentSize(), engine::Size(300.0f, 200.0f));
    // The command effects are drawn over the stage effects.
    EXPECT_EQ(layer->getChildren().back(), layer->getForCommandLayer());

    engine::RefPtr<BattleLayerEffect> effect = BattleLayerEffect::create();
    effect->setDuration(10.0f);
    // The second call passes the effect that is already there and the third passes null. Neither
    // may add a child or raise the count, which would keep the layer waiting for an effect that
    // never ends.
    layer->addToStageLayerEffect(effect.get());
    layer->addToStageLayerEffect(effect.get());
    layer->addToStageLayerEffect(nullptr);
    EXPECT_EQ(layer->getForStageLayer()->getChildrenCount(), 1u);
    EXPECT_EQ(layer->getCountOfStageLayerEffects(), 1);
    EXPECT_EQ(layer->getNextTagOfStageLayerEffect(), 2);
}

} // namespace
