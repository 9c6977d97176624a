/*
 * Takes a picture effect through its life on a stage whose clock the test moves by hand. Calling
 * setup builds a container with a sprite centred in it, play starts the fades and the rise, and
 * the container leaves the effect when the rise ends. A play before setup does nothing, and a
 * repeated setup keeps the first container.
 */
#include "Profile/ProfileLikeEffect.h"

#include "Classes/QOX/UnitCardStage.h"

#include <gtest/gtest.h>

namespace {

class ProfileLikeEffectTest : public UnitCardStage {
protected:
    void SetUp() override
    {
        UnitCardStage::SetUp();
        _effect = onStage(ProfileLikeEffect::create());
        ASSERT_NE(_effect, nullptr);
    }

    ProfileLikeEffect* _effect = nullptr;
};

TEST_F(ProfileLikeEffectTest, SetupCentresThePictureInAContainerOfItsSize)
{
    _effect->setup();
    engine::Layer* container = _effect->getContainer();
    engine::Sprite* sprite = _effect->getSprite();
    ASSERT_NE(container, nullptr);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(container->getParent(), _effect);
    EXPECT_EQ(sprite->getParent(), container);
    EXPECT_FALSE(container->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(container->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(container->getContentSize(), sprite->getContentSize());
    EXPECT_GT(sprite->getContentSize().width, 0.0f) << "the pack holds the picture";
    // The container's anchor is its middle, so at zero its centre lies on the effect's origin, and
    // placing the effect places the centre of the picture.
    EXPECT_EQ(container->getPosition(), engine::Vec2::ZERO);
    EXPECT_EQ(sprite->getPosition(),
              engine::Vec2(sprite->getContentSize().width / 2, sprite->getContentSize().height / 2));
    EXPECT_EQ(_effect->getPosition(), engine::Vec2::ZERO);

    _effect->setup();
    EXPECT_EQ(_effect->getContainer(), container) << "a second setup makes nothing new";
    EXPECT_EQ(_effect->getChildrenCount(), 1u);
}

TEST_F(ProfileLikeEffectTest, ThePictureFadesInHoldsFadesOutWhileRisingAndTheContainerGoes)
{
    _effect->play();
    EXPECT_EQ(_effect->getChildrenCount(), 0u) << "nothing to play before setup";
    _effect->setup();
    // Both nodes are held here because the effect drops the container at the end, and they are
    // still examined after that.
    engine::RefPtr<engine::Layer> container(_effect->getContainer());
    engine::RefPtr<engine::Sprite> sprite(_effect->getSprite());
    const float startY = sprite->getPositionY();
    _effect->play();
    EXPECT_EQ(sprite->getOpacity(), 0);

    _driver.stepSeconds(0.05);
    EXPECT_NEAR(sprite->getOpacity(), 127, 10) << "half way into the fade-in";
    _driver.stepSeconds(0.05);
    EXPECT_NEAR(sprite->getOpacity(), 255, 1);
    _driver.stepSeconds(0.65);
    EXPECT_EQ(sprite->getOpacity(), 255) << "held";
    // The clock stands at 0.05 + 0.05 + 0.65 = 0.75 s of a 1.5 s rise, so 15 of the 30 points are
    // done.
    EXPECT_NEAR(sprite->getPositionY() - startY, 15.0f, 0.5f) << "half the rise at half the time";
    _driver.stepSeconds(0.6);
    EXPECT_EQ(sprite->getOpacity(), 255) << "still held at 1.35 s";
    _driver.stepSeconds(0.1);
    // At 1.45 s the fade-out, which fills the last 0.1 s from 1.4 to 1.5, is half done: 255 / 2 is
    // about 127.
    EXPECT_NEAR(sprite->getOpacity(), 127, 10) << "half way out";
    EXPECT_EQ(container->getParent(), _effect);
    _driver.stepSeconds(0.05);
    EXPECT_EQ(sprite->getOpacity(), 0);
    EXPECT_NEAR(sprite->getPositionY() - startY, 30.0f, 0.01f);
    EXPECT_EQ(container->getParent(), nullptr) << "removed once the rise is over";
    EXPECT_EQ(_effect->getChildrenCount(), 0u);
}

} // namespace
