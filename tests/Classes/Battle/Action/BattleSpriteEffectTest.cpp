#include "Battle/Action/BattleSpriteEffect.h"

#include "EffectStageFixture.h"

#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

namespace {

using effecttest::data;
using effecttest::EffectStageFixture;

constexpr const char* kPicture = "images/battle/fx_hit.png";

class BattleSpriteEffectTest : public EffectStageFixture {};

TEST_F(BattleSpriteEffectTest, WithoutAPictureTheEffectFinishesAtOnce)
{
    buildBattle();
    auto* none = made<BattleSpriteEffect>("sprite", data({{"Duration", 1.0f}}));
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->isFinished());
    // An unknown name makes a sprite effect too.
    engine::RefPtr<BattleSpriteEffect> notAPicture =
        made<BattleSpriteEffect>("no such effect", data({{"Filepath", "particles/poison.plist"}, {"Duration", 1.0f}}));
    ASSERT_TRUE(notAPicture);
    EXPECT_EQ(notAPicture->getSprite(), nullptr);
    EXPECT_FALSE(notAPicture->isFinished());
    base()->play(notAPicture.get());
    EXPECT_TRUE(notAPicture->isFinished());
    EXPECT_EQ(notAPicture->getParent(), nullptr);
}

TEST_F(BattleSpriteEffectTest, ThePictureIsFlippedForTheOtherSide)
{
    buildBattle();
    const struct {
        const char* name;
        const char* key;
        int number;
        const char* autoReverse;
        bool flipped;
    } cases[] = {
        {"unit target", "target_number", 2, "true", true},
        {"unit target without auto-reverse", "target_number", 2, "false", false},
        {"enemy target", "target_number", 11, "true", false},
        {"enemy executor", "executor_number", 11, "true", true},
    };
    for (const auto& c : cases) {
        engine::Dictionary* setup = data({{"Filepath", kPicture}, {c.key, c.number}, {"AutoReverse", c.autoReverse}});
        if (std::string(c.key) == "executor_number") {
            setup->setObject(engine::String::create("executor"), "CharacterType");
        }
        auto* effect = made<BattleSpriteEffect>("sprite", setup);
        ASSERT_NE(effect->getSprite(), nullptr) << c.name;
        EXPECT_EQ(effect->getSprite()->isFlippedX(), c.flipped) << c.name;
    }
}

TEST_F(BattleSpriteEffectTest, ThePictureJoinsTheNodeMovesByTheDataAndGoesWithTheEffect)
{
    buildBattle();
    engine::Dictionary* step =
        data({{"Type", "MoveBy"}, {"Duration", 0.5f}, {"PositionXY", effecttest::xy(100.0f, 0.0f)}});
    engine::Array* movement = engine::Array::create();
    movement->addObject(step);
    engine::RefPtr<BattleSpriteEffect> effect = made<BattleSpriteEffect>("sprite", data({{"Filepath", kPicture},
                                                                                         {"Duration", 1.0f},
                                                                                         {"CCAction", movement},
                                                                                         {"executor_number", 1},
                                                                                         {"target_number", 11}}));
    engine::RefPtr<engine::Sprite> sprite = effect->getSprite();
    ASSERT_TRUE(sprite);
    base()->play(effect.get());
    EXPECT_EQ(sprite->getParent(), base());
    EXPECT_EQ(effect->getParent(), base());
    const float start = sprite->getPositionX();
    _driver.stepSeconds(0.5);
    EXPECT_NEAR(sprite->getPositionX(), start + 100.0f, 0.01f);
    _driver.stepSeconds(0.5);
    EXPECT_TRUE(effect->isFinished());
    EXPECT_EQ(effect->getParent(), nullptr);
    EXPECT_EQ(sprite->getParent(), base());
    effect.reset();
    EXPECT_EQ(sprite->getParent(), nullptr);
}

} // namespace
