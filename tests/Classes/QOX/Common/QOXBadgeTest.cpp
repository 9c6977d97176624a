/*
 * Checks how a badge switches between its picture and a drawn shape. Each test builds a badge,
 * gives its label a text or a fixed size, then changes colours and border and reads back the
 * recorded draw commands and the background sprite's texture. Picture and drawing exclude each
 * other here: setting a background colour hides the picture, and returning to the picture empties
 * the command list.
 */
#include "Classes/QOX/MenuFrameFixture.h"

#include "QOX/Common/QOXBadge.h"
#include "QOX/Common/QOXBadgeCircle.h"

#include "engine/director/Director.h"
#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

namespace {

using Kind = engine::DrawNode::Command::Kind;

constexpr engine::Color4F kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color4F kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color4F kBlue{0.0f, 0.0f, 1.0f, 1.0f};

// Exact comparison is enough because the colours are handed over as constants and read back
// without arithmetic.
bool sameColor(const engine::Color4F& a, const engine::Color4F& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

class QOXBadgeTest : public MenuFrameFixture {
protected:
    // Tests compare textures by pointer, which relies on the cache returning the same object for
    // the same path.
    static engine::Texture2D* texture(const char* path) { return engine::TextureCache::getInstance()->addImage(path); }
    static engine::Texture2D* shownPicture(QOXBadge* badge)
    {
        engine::SpriteFrame* frame = badge->getBG()->getSpriteFrame();
        return frame != nullptr ? frame->getTexture() : nullptr;
    }
};

TEST_F(QOXBadgeTest, ANewBadgeWithATextShowsTheEllipsePicture)
{
    engine::RefPtr<QOXBadge> badge(QOXBadge::create());
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(sameColor(badge->getBgColor(), kRed));
    EXPECT_TRUE(sameColor(badge->getBorderColor(), kWhite));
    EXPECT_EQ(badge->getBorderSize(), engine::Size(2.0f, 2.0f));
    badge->setText("12");
    EXPECT_EQ(badge->getLabel()->getString(), "12");
    // The font is 18 points on a 640 wide design, scaled with the width and cut to a whole number:
    // a width of 720 gives 20.25, so 20.
    const float scale = engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
    EXPECT_EQ(badge->getLabel()->getTTFConfig().fontFilePath, QOXBadge::kFont);
    EXPECT_FLOAT_EQ(badge->getLabel()->getTTFConfig().fontSize, static_cast<float>(static_cast<int>(18.0f * scale)));
    EXPECT_TRUE(badge->isValidImage());
    EXPECT_FALSE(badge->isValidBorder());
    EXPECT_TRUE(badge->getBG()->isVisible());
    EXPECT_EQ(shownPicture(badge.get()), texture(QOXBadge::kImage));
    EXPECT_TRUE(badge->getCommands().empty());

    badge->setValidBlueImage(true);
    EXPECT_EQ(shownPicture(badge.get()), texture(QOXBadge::kBlueImage));
}

TEST_F(QOXBadgeTest, ABorderedFillDrawsARimAroundTheCapsuleAndHidesThePicture)
{
    engine::RefPtr<QOXBadge> badge(QOXBadge::create());
    badge->setText("5");
    // A fixed label size keeps the expected shape independent of font metrics.
    badge->getLabel()->setContentSize(engine::Size(30.0f, 20.0f));
    badge->setBorderConf(engine::Size(2.0f, 2.0f), kWhite);
    badge->setBgColor(kRed);
    EXPECT_FALSE(badge->isValidImage());
    EXPECT_TRUE(badge->isValidBorder());
    EXPECT_FALSE(badge->getBG()->isVisible());
    const auto& commands = badge->getCommands();
    ASSERT_EQ(commands.size(), 2u);
    // The rim first, 2 points larger on every side, then the fill over it.
    EXPECT_EQ(commands[0].kind, Kind::Segment);
    // The 30 x 20 label grows by the border of 2 on both sides to 34 x 24, so the rim runs from
    // -17 to 17 with radius 24 x 0.6 = 14.4. The fill keeps 30 x 20: -15 to 15, radius 12.
    EXPECT_EQ(commands[0].points, (std::vector<engine::Vec2>{{-17.0f, 0.0f}, {17.0f, 0.0f}}));
    EXPECT_FLOAT_EQ(commands[0].radius, 24.0f * 0.6f);
    EXPECT_TRUE(sameColor(commands[0].color, kWhite));
    EXPECT_EQ(commands[1].points, (std::vector<engine::Vec2>{{-15.0f, 0.0f}, {15.0f, 0.0f}}));
    EXPECT_FLOAT_EQ(commands[1].radius, 12.0f);
    EXPECT_TRUE(sameColor(commands[1].color, kRed));

    // Without the border only the fill; the picture again clears the drawing.
    badge->setValidBorder(false);
    EXPECT_TRUE(badge->isValidImage());
    EXPECT_TRUE(badge->getCommands().empty());
    // Switching the border off went back to the picture, so the colour has to be set again before
    // a fill is drawn.
    badge->setBgColor(kBlue);
    ASSERT_EQ(badge->getCommands().size(), 1u);
    EXPECT_TRUE(sameColor(badge->getCommands()[0].color, kBlue));
}

TEST_F(QOXBadgeTest, TheRoundBadgeDrawsADotAndShowsTheCirclePicture)
{
    engine::RefPtr<QOXBadgeCircle> badge(QOXBadgeCircle::create());
    ASSERT_NE(badge, nullptr);
    badge->setText("3");
    EXPECT_EQ(shownPicture(badge.get()), texture(QOXBadgeCircle::kCircleImage));
    // Unlike the plain badge, the round one keeps its circle picture when the blue one is asked
    // for.
    badge->setValidBlueImage(true);
    EXPECT_EQ(shownPicture(badge.get()), texture(QOXBadgeCircle::kCircleImage));

    badge->getLabel()->setContentSize(engine::Size(30.0f, 20.0f));
    badge->setBgColor(kRed);
    ASSERT_EQ(badge->getCommands().size(), 1u);
    EXPECT_EQ(badge->getCommands()[0].kind, Kind::Dot);
    EXPECT_EQ(badge->getCommands()[0].points, (std::vector<engine::Vec2>{engine::Vec2::ZERO}));
    // The radius comes from the label's longer side, 30 x 0.6 = 18; its height would give 12.
    EXPECT_FLOAT_EQ(badge->getCommands()[0].radius, 18.0f);
}

TEST_F(QOXBadgeTest, NewBackgroundAndLabelNodesReplaceTheOldOnes)
{
    engine::RefPtr<QOXBadge> badge(QOXBadge::create());
    engine::Node* oldLabel = badge->getLabel();
    engine::Node* oldBackground = badge->getBG();
    // The old pointers are only compared, never followed, since the replaced nodes may be gone.
    // Two children at the end prove that the old nodes were taken out and not just covered.
    badge->initLable();
    badge->initBG();
    EXPECT_NE(badge->getLabel(), oldLabel);
    EXPECT_NE(badge->getBG(), oldBackground);
    EXPECT_EQ(badge->getLabel()->getParent(), badge.get());
    EXPECT_EQ(badge->getBG()->getParent(), badge.get());
    EXPECT_EQ(badge->getChildrenCount(), 2u);
}

} // namespace
