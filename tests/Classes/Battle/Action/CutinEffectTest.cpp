#include "Battle/Action/BattleCCBEffectCutin.h"
#include "Battle/Action/CharacterCutinEffect.h"
#include "Battle/Action/CharacterCutinV2Effect.h"
#include "Battle/Action/CharacterCutinV3Effect.h"
#include "Battle/Action/CharacterSerifEffect.h"
#include "Battle/Action/IdlingIconMotion.h"
#include "Core/Json/DataConverter.h"
#include "EffectStageFixture.h"

#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using effecttest::data;
using effecttest::EffectStageFixture;

class CutinEffectTest : public EffectStageFixture {
protected:
    static BattleCCBEffectCutin* frameOf(CharacterCutinV3Effect* cutin)
    {
        for (engine::Node* child : cutin->getChildren()) {
            if (auto* frame = dynamic_cast<BattleCCBEffectCutin*>(child)) {
                return frame;
            }
        }
        return nullptr;
    }
};

TEST_F(CutinEffectTest, ABalloonStandsBesideItsSpeakerAndDriftsAwayFromItsSide)
{
    buildBattle();
    const struct {
        int executor;
        const char* file;
        float dx;
        float anchorX;
        float balloonScaleX;
    } cases[] = {{1, "fukidasi_1.png", 25.0f, 0.0f, 1.0f}, {11, "fukidasi_2.png", -25.0f, 1.0f, -1.0f}};
    for (const auto& c : cases) {
        engine::RefPtr<CharacterSerifEffect> balloon = made<CharacterSerifEffect>(
            "serif_character",
            data({{"executor_number", c.executor}, {"serif_character", "Ready"}, {"Duration", 1.0f}}));
        ASSERT_TRUE(balloon);
        EXPECT_EQ(balloon->getFilepath(), c.file);
        EXPECT_FALSE(balloon->getWaitFinish());
        EXPECT_EQ(balloon->getPosition(), view(c.executor)->getPosition() + engine::Vec2(c.dx, 50.0f)) << c.executor;
        EXPECT_EQ(balloon->getContainer()->getAnchorPoint(), engine::Vec2(c.anchorX, 0.0f));
        EXPECT_FLOAT_EQ(balloon->getBalloon()->getScaleX(), c.balloonScaleX);
        EXPECT_EQ(balloon->getLabel()->getString(), "Ready");
        EXPECT_FLOAT_EQ(balloon->getBalloon()->getContentSize().width,
                        balloon->getLabel()->getBoundingBox().size.width + 40.0f);
        base()->play(balloon.get());
        EXPECT_FLOAT_EQ(balloon->getContainer()->getScaleX(), 0.1f);
        _driver.stepSeconds(0.9);
        EXPECT_FLOAT_EQ(balloon->getContainer()->getScaleX(), 1.0f);
        EXPECT_GT(balloon->getContainer()->getPositionX() * c.dx, 0.0f) << c.executor;
        EXPECT_GT(balloon->getContainer()->getPositionY(), 0.0f);
        EXPECT_LT(balloon->getLabel()->getOpacity(), 255);
        _driver.stepSeconds(0.15);
        EXPECT_TRUE(balloon->isFinished());
        EXPECT_EQ(balloon->getParent(), nullptr);
    }
}

TEST_F(CutinEffectTest, AnEmptyBalloonIsFortyPointsWide)
{
    buildBattle();
    auto* balloon = made<CharacterSerifEffect>("serif_character", data({{"executor_number", 2}}));
    ASSERT_NE(balloon, nullptr);
    EXPECT_FLOAT_EQ(balloon->getBalloon()->getContentSize().width, 40.0f);
    EXPECT_FLOAT_EQ(balloon->getBalloon()->getContentSize().height, 40.0f);
}

TEST_F(CutinEffectTest, TheThirdCutinMirrorsItsLayoutForAnEnemyAndKeepsTheNameReadable)
{
    buildBattle();
    const struct {
        int executor;
        float layoutScaleX;
        float nameScaleX;
    } cases[] = {{1, 1.0f, 1.0f}, {12, -1.0f, -1.0f}};
    for (const auto& c : cases) {
        engine::Dictionary* setup =
            data({{"executor_number", c.executor}, {"CommandName", "Blaze"}, {"SEDelay", 2.0f}});
        engine::RefPtr<CharacterCutinV3Effect> cutin = made<CharacterCutinV3Effect>("cutin_v3_character", setup);
        ASSERT_TRUE(cutin);
        // The sound the cut-in always plays is written into the caller's data.
        EXPECT_EQ(DataConverter::toInt(setup->objectForKey("SEMappingNo"), 0), 1210);
        EXPECT_FLOAT_EQ(DataConverter::toFloat(setup->objectForKey("SEDelay"), 0.0f), 0.5f);
        EXPECT_EQ(cutin->getID(), 9);
        EXPECT_TRUE(cutin->getWaitFinish());
        base()->play(cutin.get());
        EXPECT_EQ(cutin->isEnemy(), c.executor > 10);
        BattleCCBEffectCutin* frame = frameOf(cutin.get());
        ASSERT_NE(frame, nullptr) << c.executor;
        auto* root = dynamic_cast<BattleCCBEffectCutin*>(frame->getCCBLayer());
        ASSERT_NE(root, nullptr);
        EXPECT_FLOAT_EQ(root->getScaleX(), c.layoutScaleX);
        EXPECT_FLOAT_EQ(root->getPositionX(), c.executor > 10 ? 640.0f : 0.0f);
        ASSERT_NE(root->getCommandName(), nullptr);
        EXPECT_EQ(root->getCommandName()->getString(), "Blaze");
        EXPECT_FLOAT_EQ(root->getCommandName()->getScaleX(), c.nameScaleX);
        EXPECT_EQ(root->getCommandShadow()->getString(), "Blaze");
        EXPECT_EQ(root->getCommandShadow()->getColor(), engine::Color3B(0, 0, 0));
        EXPECT_FLOAT_EQ(root->getCommandShadow()->getScaleX(), c.nameScaleX);
        // The contents now sit in a clipping node shaped by the background.
        auto* clipping = dynamic_cast<engine::ClippingNode*>(root->getClippingContents()->getParent());
        ASSERT_NE(clipping, nullptr);
        EXPECT_EQ(clipping->getParent(), root);
        EXPECT_FLOAT_EQ(clipping->getAlphaThreshold(), 0.01f);
        EXPECT_NE(clipping->getStencil(), nullptr);
        EXPECT_FLOAT_EQ(clipping->getContentSize().height, _stage->getVisibleSizeForFitTop().height - 300.0f);
        ASSERT_NE(cutin->getIconMotion(), nullptr);
        EXPECT_NE(root->getCharacterNode(), nullptr);
        EXPECT_EQ(cutin->getIconMotion()->getSkeletonScale(), engine::Vec2(-3.0f, 3.0f));
        EXPECT_FALSE(cutin->getIconMotion()->getWaitFinish());
        EXPECT_EQ(framesUntil([&] { return cutin->isFinished(); }), 120);
        EXPECT_EQ(cutin->getParent(), nullptr);
    }
}

TEST_F(CutinEffectTest, TheSecondCutinsNamePlateIsAtLeastSixtyPointsHigh)
{
    buildBattle();
    engine::Director* director = engine::Director::getInstance();
    const engine::Size frameSize = director->getFrameSize();
    // A half-width frame halves the name's font, so the label is well below 40 points high.
    director->setFrameSize(engine::Size(frameSize.width / 2.0f, frameSize.height / 2.0f));
    const engine::Size field = _stage->getVisibleSizeForFitTop();
    for (int executor : {1, 11}) {
        engine::RefPtr<CharacterCutinV2Effect> cutin = made<CharacterCutinV2Effect>(
            "cutin_v2_character", data({{"executor_number", executor}, {"CommandName", "Go"}}));
        ASSERT_TRUE(cutin);
        EXPECT_FLOAT_EQ(cutin->getDuration(), 2.0f);
        EXPECT_EQ(cutin->getContentSize(), field);
        ASSERT_EQ(cutin->getNamePlate()->getChildrenCount(), 1u);
        EXPECT_LT(cutin->getNamePlate()->getChildren().front()->getContentSize().height, 40.0f);
        EXPECT_FLOAT_EQ(cutin->getNamePlate()->getContentSize().height, 60.0f);
        EXPECT_EQ(cutin->getIconMotion()->getSkeletonScale(),
                  executor > 10 ? engine::Vec2(4.0f, 4.0f) : engine::Vec2(-4.0f, 4.0f));
        ASSERT_NE(cutin->getParticles(), nullptr);
        EXPECT_FLOAT_EQ(cutin->getParticles()->getPositionX(), executor > 10 ? -50.0f : field.width + 50.0f);
        base()->play(cutin.get());
        _driver.stepSeconds(0.2);
        EXPECT_EQ(cutin->getDimmingLayer()->getOpacity(), 128);
        EXPECT_EQ(framesUntil([&] { return cutin->isFinished(); }), 108);
    }
    director->setFrameSize(frameSize);
}

TEST_F(CutinEffectTest, TheFirstCutinWithoutADurationEndsOnTheNextStep)
{
    buildBattle();
    engine::RefPtr<CharacterCutinEffect> cutin =
        made<CharacterCutinEffect>("cutin_character", data({{"executor_number", 12}, {"cutin_character", "Hyah"}}));
    ASSERT_TRUE(cutin);
    EXPECT_EQ(cutin->getID(), 8);
    EXPECT_TRUE(cutin->isEnemy());
    EXPECT_EQ(cutin->getPosition(), engine::Vec2(0.0f, 240.0f));
    EXPECT_EQ(cutin->getCharacterHolder()->getAnchorPoint(), engine::Vec2(1.0f, 0.0f));
    EXPECT_EQ(cutin->getCharacterHolder()->getParent(), cutin->getClippingNode());
    EXPECT_FLOAT_EQ(cutin->getFirstStrip()->getScaleY(), 0.0f);
    base()->play(cutin.get());
    EXPECT_EQ(framesUntil([&] { return cutin->isFinished(); }), 1);
}

} // namespace
