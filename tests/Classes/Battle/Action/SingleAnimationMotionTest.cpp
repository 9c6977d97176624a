/*
 * Checks battle motions that play one animation, or a short chain of them, on a character's
 * skeleton. The tests build the battle first, because the views given to makeMotion come from it.
 * They then make a motion from an id, a view and optional settings, start it with playOn and step
 * the frame driver to a known moment. Lengths are counted in frames at 60 a second, so the
 * expectations depend on both the driver's step and the lengths in the animation data.
 */
#include "Battle/Action/DamageNormalMotion.h"
#include "Core/Json/DataConverter.h"
#include "MotionFamilyFixture.h"

#include "engine/platform/Random.h"

#include <gtest/gtest.h>

namespace {

using Creator = BattleCharacterMotionCreator;

class SingleAnimationMotionTest : public testsupport::MotionFamilyFixture {};

TEST_F(SingleAnimationMotionTest, APlayMotionPlaysWhatItsSettingsName)
{
    buildBattle();
    BattleCharacterMotion* looped = makeMotion(Creator::kPlay, view(1), nullptr,
                                               settings({{"ActionName", text("attack1")},
                                                         {"MotionFilePath", text("attack.json")},
                                                         {"MotionLoopFlag", text("true")}}));
    playOn(view(1), looped);
    // 0.75 s at 60 frames a second is 45 frames. The count moves the battle on, so the 50 frames
    // after it run well into a further pass of attack1.
    EXPECT_EQ(framesUntilFinished(looped), 45) << "attack1 lasts 0.75 s";
    _driver.stepFrames(50);
    EXPECT_EQ(playing(looped), "attack1") << "still looping";

    // With a file but no ActionName the name falls back to "play", and without MotionLoopFlag the
    // motion does not loop.
    BattleCharacterMotion* named =
        makeMotion(Creator::kPlay, view(2), nullptr, settings({{"MotionFilePath", text("attack.json")}}));
    EXPECT_FALSE(named->getLoop());
    playOn(view(2), named);
    EXPECT_EQ(playing(named), "play");

    // Without a file of its own a play motion finds no skeleton to show.
    BattleCharacterMotion* bare = makeMotion(Creator::kPlay, view(1), nullptr, nullptr);
    playOn(view(1), bare);
    EXPECT_EQ(bare->getSkeletonNode(), nullptr);
}

TEST_F(SingleAnimationMotionTest, TheClearWinPlaysWinIntoWinLoopAndAlwaysReportsItsOwnId)
{
    buildBattle();
    for (const char* loop : {"false", "true"}) {
        BattleCharacterMotion* motion =
            makeMotion(Creator::kWinLoop, view(1), nullptr, settings({{"MotionLoopFlag", text(loop)}}));
        EXPECT_EQ(motion->getID(), Creator::kWinLoop);
        playOn(view(1), motion);
        EXPECT_EQ(playing(motion), "win") << loop;
        // 0.4 s and 0.6 s make 1.0 s, which is 60 frames. The looping motion counts as finished
        // after the same first pass as the plain one, so code that waits for it does not hang.
        EXPECT_EQ(framesUntilFinished(motion), 60) << loop << ": win 0.4 s and win-loop 0.6 s";
        EXPECT_EQ(playing(motion), "win-loop") << loop;
        _driver.stepFrames(40);
        // 40 frames are about 0.67 s, longer than one 0.6 s pass of win-loop. The looping track
        // has therefore completed a second pass, while the plain one stays at its first.
        EXPECT_EQ(motion->getSkeletonNode()->getCurrent(0)->getCompletedCount(), std::string(loop) == "true" ? 2 : 1)
            << loop;
    }
}

TEST_F(SingleAnimationMotionTest, APowerChangeAlwaysLastsHalfASecondThroughItsSettings)
{
    buildBattle();
    for (MotionID id : {Creator::kPowerUp, Creator::kPowerDown}) {
        BattleCharacterMotion* bare = makeMotion(id, view(1), nullptr, nullptr);
        // Without settings no dictionary is made up to hold the fixed duration.
        EXPECT_EQ(bare->getSetupData(), nullptr) << id;
        engine::Dictionary* data = settings({{"Duration", number(3.0f)}});
        BattleCharacterMotion* motion = makeMotion(id, view(1), nullptr, data);
        // The 3 s asked for is overwritten with 0.5 in the caller's own dictionary, so a
        // dictionary shared between motions would carry the change along.
        EXPECT_FLOAT_EQ(DataConverter::toFloat(data->objectForKey("Duration"), 0.0f), 0.5f) << id;
        EXPECT_FLOAT_EQ(DataConverter::toFloat(motion->getSetupData()->objectForKey("Duration"), 0.0f), 0.5f) << id;
        EXPECT_TRUE(motion->getLoop()) << id;
    }
}

TEST_F(SingleAnimationMotionTest, AHitKnocksUnitsLeftAndEnemiesRightByTenToTwentyPoints)
{
    buildBattle();
    for (long seed : {1L, 7L, 42L, 1234567L, 99999999L}) {
        // Seeding once per outer pass makes the random distances repeatable, while the unit and
        // the enemy draw from one running sequence.
        engine::Random::srand48(seed);
        for (unsigned int number : {1u, 11u}) {
            BattleCharacterLayer* layer = viewAt(number, view(number)->getDefaultPosition());
            const engine::Vec2 start = layer->getPosition();
            auto* motion = dynamic_cast<DamageNormalMotion*>(makeMotion(Creator::kDamage, layer, nullptr, nullptr));
            ASSERT_NE(motion, nullptr);
            const float x = motion->getKnockBack().x;
            // The ranges are half open: a distance of 10 plus ten times a draw from [0, 1) can be
            // exactly 10 but does not reach 20. The sign then sends units left and enemies right.
            if (number == 1) {
                EXPECT_GT(x, -20.0f) << seed;
                EXPECT_LE(x, -10.0f) << seed;
            } else {
                EXPECT_GE(x, 10.0f) << seed;
                EXPECT_LT(x, 20.0f) << seed;
            }
            EXPECT_FLOAT_EQ(motion->getKnockBack().y, 0.0f);
            playOn(layer, motion);
            // 18 frames are 0.3 s, the whole length of the knock-back, so the layer must have
            // moved by the full distance from its start.
            _driver.stepFrames(18);
            EXPECT_NEAR(layer->getPosition().x, start.x + x, 0.001f) << seed << " after 0.3 s";
        }
    }
    // With no character there is no side to be knocked to: the distance stays zero and set-up must
    // cope with the null view.
    auto* alone = dynamic_cast<DamageNormalMotion*>(makeMotion(Creator::kDamage, nullptr, nullptr, nullptr));
    EXPECT_FLOAT_EQ(alone->getKnockBack().x, 0.0f);
    EXPECT_EQ(alone->getActionNode(), nullptr);
}

TEST_F(SingleAnimationMotionTest, SettingsReplaceTheFilesAClassFixes)
{
    buildBattle();
    BattleCharacterMotion* walk =
        makeMotion(Creator::kWalk, view(1), nullptr, settings({{"MotionFilePath", text("attack.json")}}));
    // Settings are taken key by key: the file is replaced, while the action name, which they leave
    // out, stays the class's "walk".
    EXPECT_EQ(walk->getDataFilePath(), "attack.json");
    EXPECT_EQ(walk->getActionName(), "walk");
    BattleCharacterMotion* dash = makeMotion(Creator::kATDash, view(1), nullptr, nullptr);
    EXPECT_EQ(dash->getDataFilePath(), "base.json");
    EXPECT_EQ(dash->getActionName(), "at-dash");
}

TEST_F(SingleAnimationMotionTest, TheEntryShowsTheCharacterAsItStarts)
{
    buildBattle();
    BattleCharacterLayer* layer = view(1);
    // The flag starts at false so that the change made by playing can be seen. Making the motion
    // must leave it alone.
    layer->setHide(false);
    BattleCharacterMotion* motion = makeMotion(Creator::kEntry, layer, nullptr, nullptr);
    EXPECT_EQ(motion->getActionNode(), layer);
    EXPECT_FALSE(layer->isHide());
    playOn(layer, motion);
    // A true flag goes together with a visible skeleton layer here, so do not read the name as
    // saying the character is hidden.
    EXPECT_TRUE(layer->isHide()) << "shown";
    EXPECT_TRUE(layer->getSkeletonLayer()->isVisible());
    EXPECT_EQ(playing(motion), "entry");
}

} // namespace
