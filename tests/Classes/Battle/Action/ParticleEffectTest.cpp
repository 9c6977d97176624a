/*
 * Checks how a battle's particle effects get their length, colour, place and scale from their
 * particle file, their settings and the characters they name. Every test builds the battle first,
 * because places are compared with the views of the stage. An effect is then made and read back,
 * at once for what set-up decides and after playing or executing it for the rest. Fire magic is
 * judged by the sprites it leaves on the base layer, so those have to be read before frames are
 * stepped past its end.
 */
#include "Battle/Action/FigaEffect.h"
#include "Battle/Action/ParticleSystemEffect.h"
#include "EffectStageFixture.h"

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using effecttest::data;
using effecttest::EffectStageFixture;

class ParticleEffectTest : public EffectStageFixture {
protected:
    // The fire balls on the holders the magic left on the base layer, holder by holder.
    std::vector<std::vector<ParticleSystemEffect*>> fireBallsByHolder() const
    {
        // Any sprite directly on the layer counts as a holder, even one without balls, which adds
        // an empty inner list. An empty result therefore means that no sprite is left there at
        // all. The pointers are not retained, so read them before stepping frames.
        std::vector<std::vector<ParticleSystemEffect*>> holders;
        for (engine::Node* child : base()->getChildren()) {
            if (dynamic_cast<engine::Sprite*>(child) == nullptr) {
                continue;
            }
            std::vector<ParticleSystemEffect*> balls;
            for (engine::Node* inner : child->getChildren()) {
                if (auto* ball = dynamic_cast<ParticleSystemEffect*>(inner)) {
                    balls.push_back(ball);
                }
            }
            holders.push_back(balls);
        }
        return holders;
    }
};

TEST_F(ParticleEffectTest, AParticleFileWithADurationOfItsOwnSetsTheEffectsDuration)
{
    buildBattle();
    const struct {
        const char* name;
        float duration;
    } cases[] = {
        // The slash's file lasts 0.3 s, replacing its own 0.5 and the data's 4.
        {"attack_normal_slash", 0.3f},
        {"explosion_dome", 1.0f},
        // Endless emitters keep the data's duration.
        {"flare_wide", 4.0f},
        {"poison", 4.0f},
    };
    for (const auto& c : cases) {
        // The settings ask for a sound and for being waited for, yet the checks below expect
        // neither to survive for any of the four names.
        auto* effect = made<ParticleSystemEffect>(
            c.name, data({{"Duration", 4.0f}, {"SE", "sounds/se/x.mp3"}, {"WaitFinish", "true"}}));
        ASSERT_NE(effect, nullptr) << c.name;
        ASSERT_NE(effect->getParticleSystem(), nullptr) << c.name;
        EXPECT_FLOAT_EQ(effect->getDuration(), c.duration) << c.name;
        EXPECT_FALSE(effect->getWaitFinish()) << c.name;
        EXPECT_EQ(effect->getFilepathSE(), "") << c.name;
        // Making the effect leaves its system stopped; emission starts with playing.
        EXPECT_FALSE(effect->getParticleSystem()->isActive()) << c.name;
    }
}

TEST_F(ParticleEffectTest, TheSlashTurnsForUnitsAndTakesOneOfFourColours)
{
    buildBattle();
    for (int number : {1, 11}) {
        auto* slash = made<ParticleSystemEffect>("attack_normal_slash", data({{"character_data", character(number)}}));
        ASSERT_NE(slash, nullptr);
        // Numbers below 11 are units and get the mirrored scale of -1; enemy 11 keeps 1.
        EXPECT_FLOAT_EQ(slash->getParticleSystem()->getScaleX(), number < 11 ? -1.0f : 1.0f) << number;
        // Which colour was taken is left open. The checks hold for each of them: alpha is 200/255,
        // about 0.784, and red is the same at start and end.
        const engine::Color4F colour = slash->getParticleSystem()->getStartColor();
        EXPECT_NEAR(colour.a, 200.0f / 255.0f, 1e-6f);
        EXPECT_EQ(slash->getParticleSystem()->getEndColor().r, colour.r);
    }
}

TEST_F(ParticleEffectTest, PlayingRestartsTheSystemWithTheDataColoursAndPositionType)
{
    buildBattle();
    engine::RefPtr<ParticleSystemEffect> effect = ParticleSystemEffect::create();
    // The start colour has two entries, 0.5 and 0.25. If they were used, the red read after
    // playing would be 0.5 and not 1.
    effect->setup(data({{"Filepath", "particles/poison.plist"},
                        {"ParticlePositionType", "grouped"},
                        {"StartColorRGBA", effecttest::xy(0.5f, 0.25f)}}));
    ASSERT_NE(effect->getParticleSystem(), nullptr);
    EXPECT_EQ(effect->getParticleSystem()->getPositionType(), engine::ParticleSystem::PositionType::GROUPED);
    base()->play(effect.get());
    EXPECT_TRUE(effect->getParticleSystem()->isActive());
    // Fewer than four entries give white.
    EXPECT_EQ(effect->getParticleSystem()->getStartColor().r, 1.0f);
}

TEST_F(ParticleEffectTest, AnExplosionSitsAtTheBottomCentreOfItsNodeAtTwiceTheScale)
{
    buildBattle();
    engine::Node* wide = engine::Node::create();
    wide->setContentSize(engine::Size(640.0f, 300.0f));
    base()->addChild(wide);
    auto* explosion = made<ParticleSystemEffect>("explosion_dome", nullptr);
    // Executed on the node itself, not played on the base layer, so the 640 by 300 size set above
    // decides the place: half the width is 320, and y stays 0 whatever the height.
    explosion->execute(wide);
    EXPECT_EQ(explosion->getPosition(), engine::Vec2(320.0f, 0.0f));
    EXPECT_FLOAT_EQ(explosion->getParticleSystem()->getScale(), 2.0f);
    // The flare takes the same place but keeps scale 1, so the doubling belongs to the explosion.
    auto* flare = made<ParticleSystemEffect>("flare_wide", nullptr);
    flare->execute(wide);
    EXPECT_EQ(flare->getPosition(), engine::Vec2(320.0f, 0.0f));
    EXPECT_FLOAT_EQ(flare->getParticleSystem()->getScale(), 1.0f);
}

TEST_F(ParticleEffectTest, PoisonWithoutATargetSitsAtTheOrigin)
{
    buildBattle();
    auto* poison = made<ParticleSystemEffect>("poison", data({}));
    EXPECT_EQ(poison->getPosition(), engine::Vec2(0.0f, 0.0f));
    // No Duration was given, so 1.5 is the fallback; a given 4 is kept, as the duration test
    // shows.
    EXPECT_FLOAT_EQ(poison->getDuration(), 1.5f);
    auto* onTarget = made<ParticleSystemEffect>("poison", data({{"target_number", 11}}));
    // Nothing has been played yet: the effect is placed at its target during set-up.
    EXPECT_EQ(onTarget->getPosition(), view(11)->getPosition());
}

TEST_F(ParticleEffectTest, FireBallsTrailAwayFromTheirFlightAndReachTheTarget)
{
    buildBattle();
    for (int executor : {1, 11}) {
        const int target = executor == 1 ? 11 : 1;
        // Held by a reference because stepping frames drains the autorelease pool, and the effect
        // is still asked whether it finished after that.
        engine::RefPtr<BattleLayerEffect> fila =
            made("fila", data({{"executor_number", executor}, {"target_number", target}}));
        const engine::Vec2 from = view(executor)->getPosition() + engine::Vec2(0.0f, 50.0f);
        EXPECT_EQ(fila->getPosition(), from);
        EXPECT_EQ(fila->getTargetPos(), view(target)->getPosition() + engine::Vec2(0.0f, 50.0f));
        base()->play(fila.get());
        const auto holders = fireBallsByHolder();
        ASSERT_EQ(holders.size(), 1u) << executor;
        ASSERT_EQ(holders.front().size(), 2u);
        // A ball starting right of x 320 flies left, so its particles leave at 0 degrees, to the
        // right; from the other half they leave at 180.
        EXPECT_FLOAT_EQ(holders.front().front()->getParticleSystem()->getAngle(), from.x > 320.0f ? 0.0f : 180.0f);
        EXPECT_FLOAT_EQ(holders.front().front()->getDuration(), 1.0f);
        // One second is the ball's whole duration. After it the holder has to be gone too, or the
        // next executor's count of one would fail.
        _driver.stepSeconds(1.0);
        EXPECT_TRUE(fila->isFinished());
        EXPECT_TRUE(fireBallsByHolder().empty()) << executor;
    }
}

TEST_F(ParticleEffectTest, TheStrongestFireLastsTwoSecondsWhateverItsDataSays)
{
    buildBattle();
    // The 5 seconds given here lose to the effect's own 2, while the flame further down keeps the
    // 3 it is given.
    engine::RefPtr<BattleLayerEffect> figa =
        made("figa", data({{"executor_number", 1}, {"target_number", 11}, {"Duration", 5.0f}}));
    EXPECT_FLOAT_EQ(figa->getDuration(), 2.0f);
    base()->play(figa.get());
    const auto holders = fireBallsByHolder();
    ASSERT_EQ(holders.size(), 2u);
    // This is the second holder, which the weaker "fila" does not have. Its end colour has full
    // green and an alpha of 30/255, about 0.118.
    EXPECT_FLOAT_EQ(holders[1].front()->getParticleSystem()->getEndColor().g, 1.0f);
    EXPECT_NEAR(holders[1].front()->getParticleSystem()->getEndColor().a, 30.0f / 255.0f, 1e-6f);
    engine::RefPtr<BattleLayerEffect> flame =
        made("damage_magic_flame", data({{"target_number", 11}, {"Duration", 3.0f}}));
    EXPECT_FLOAT_EQ(flame->getDuration(), 3.0f);
    EXPECT_EQ(flame->getPosition(), view(11)->getPosition());
    engine::RefPtr<BattleLayerEffect> fire = made("fire", data({{"executor_number", 1}, {"target_number", 11}}));
    EXPECT_FLOAT_EQ(fire->getDuration(), 1.0f);
}

} // namespace
