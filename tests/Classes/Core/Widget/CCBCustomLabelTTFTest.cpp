#include "Core/Widget/CCBCustomLabelTTF.h"

#include "Core/Widget/CCBLabelTTFShadow.h"
#include "Core/Widget/CCBLabelTTFSharpShadow.h"
#include "Core/Widget/CCBLabelTTFStroke.h"
#include "LabelWidgetFixture.h"
#include "engine/base/Color.h"

#include <gtest/gtest.h>

#include <string>

using engine::Color4B;
using engine::RefPtr;
using engine::Size;
using engine::Vec2;

namespace {

class CCBCustomLabelTTFTest : public LabelWidgetFixture {
protected:
    // Takes the label off the stage (keeping it) and puts it back.
    void reenter(engine::Node* label)
    {
        RefPtr<engine::Node> keep(label);
        label->removeFromParentAndCleanup(false);
        scene->addChild(label);
    }

    static int labelChildren(engine::Node* node)
    {
        int count = 0;
        for (engine::Node* child : node->getChildren()) {
            count += dynamic_cast<engine::Label*>(child) ? 1 : 0;
        }
        return count;
    }
};

TEST_F(CCBCustomLabelTTFTest, TheBaseStartsInTheDefaultFont)
{
    RefPtr<CCBCustomLabelTTF> label(CCBCustomLabelTTF::create());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getSystemFontName(), engine::Label::DEFAULT_SYSTEM_FONT);
    EXPECT_EQ(label->getString(), "");
}

TEST_F(CCBCustomLabelTTFTest, TheShadowLabelGetsItsSoftShadowOnEachEntry)
{
    CCBLabelTTFShadow* label = CCBLabelTTFShadow::create();
    RefPtr<CCBLabelTTFShadow> keep(label);
    EXPECT_FALSE(label->isShadowEnabled());
    scene->addChild(label);
    ASSERT_TRUE(label->isShadowEnabled());
    EXPECT_EQ(label->getShadowColor(), Color4B(0, 0, 0, 1));
    EXPECT_EQ(label->getShadowOffset(), Size(3.0f, -3.0f));
    EXPECT_EQ(label->getShadowBlurRadius(), 1);

    label->disableEffect();
    reenter(label);
    EXPECT_TRUE(label->isShadowEnabled());
}

struct StrokeCase {
    const char* name;
    float fontSize;
    int width;
};

class CCBLabelTTFStrokeWidthTest : public CCBCustomLabelTTFTest, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(CCBLabelTTFStrokeWidthTest, TheOutlineIsATenthOfTheFontSizeCut)
{
    const StrokeCase& c = GetParam();
    CCBLabelTTFStroke* label = CCBLabelTTFStroke::create();
    label->setSystemFontSize(c.fontSize);
    scene->addChild(label);
    EXPECT_EQ(label->getOutlineSize(), c.width);
    if (c.width > 0) {
        EXPECT_EQ(label->getOutlineColor(), Color4B::BLACK);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CCBLabelTTFStrokeWidthTest,
                         ::testing::Values(StrokeCase{"Size26", 26.0f, 2}, StrokeCase{"Size30", 30.0f, 3},
                                           StrokeCase{"Size10", 10.0f, 1}, StrokeCase{"Size9HasNone", 9.0f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the sharp shadow -------------------------------------------------------------------------

struct SharpShadowCase {
    const char* name;
    Vec2 anchor;
    Size size;
    std::uint8_t opacity;
    // Applied after the entry; alpha 255 leaves the shadow colour as built.
    std::uint8_t shadowAlpha;
    Vec2 place;
    std::uint8_t shadowOpacity;
};

class CCBLabelTTFSharpShadowPlaceTest : public CCBCustomLabelTTFTest,
                                        public ::testing::WithParamInterface<SharpShadowCase> {};

TEST_P(CCBLabelTTFSharpShadowPlaceTest, TheShadowSitsOffTheAnchorWithTheScaledAlpha)
{
    const SharpShadowCase& c = GetParam();
    CCBLabelTTFSharpShadow* label = CCBLabelTTFSharpShadow::create();
    label->setString("Shadow");
    label->setAnchorPoint(c.anchor);
    label->setDimensions(c.size.width, c.size.height);
    scene->addChild(label);
    if (c.shadowAlpha != 255) {
        label->setShadowColor(Color4B(0, 0, 0, c.shadowAlpha));
    }
    label->setOpacity(c.opacity);

    engine::Label* shadow = label->getShadowLabel();
    ASSERT_NE(shadow, nullptr);
    EXPECT_FLOAT_EQ(shadow->getPosition().x, c.place.x);
    EXPECT_FLOAT_EQ(shadow->getPosition().y, c.place.y);
    EXPECT_EQ(shadow->getOpacity(), c.shadowOpacity);
    EXPECT_EQ(label->getShadowOpacity(), c.shadowOpacity);
}

INSTANTIATE_TEST_SUITE_P(
    Shadows, CCBLabelTTFSharpShadowPlaceTest,
    ::testing::Values(
        SharpShadowCase{"Centred", Vec2(0.5f, 0.5f), Size(100.0f, 20.0f), 255, 255, Vec2(52.0f, 8.0f), 255},
        SharpShadowCase{"BottomLeft", Vec2(0.0f, 0.0f), Size(100.0f, 20.0f), 255, 255, Vec2(2.0f, -2.0f), 255},
        SharpShadowCase{"TopRight", Vec2(1.0f, 1.0f), Size(60.0f, 30.0f), 255, 255, Vec2(62.0f, 28.0f), 255},
        SharpShadowCase{"HalfOpaqueLabel", Vec2(0.5f, 0.5f), Size(100.0f, 20.0f), 128, 255, Vec2(52.0f, 8.0f), 128},
        SharpShadowCase{"TransparentLabel", Vec2(0.5f, 0.5f), Size(100.0f, 20.0f), 0, 255, Vec2(52.0f, 8.0f), 0},
        // floor(128 x 128 / 255) = 64.
        SharpShadowCase{"BothHalf", Vec2(0.5f, 0.5f), Size(100.0f, 20.0f), 128, 128, Vec2(52.0f, 8.0f), 64}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CCBCustomLabelTTFTest, TheSharpShadowCopiesTheLabelAndDrawsBehindIt)
{
    CCBLabelTTFSharpShadow* label = CCBLabelTTFSharpShadow::create();
    label->setSystemFontName("Helvetica-Bold");
    label->setSystemFontSize(22.0f);
    label->setDimensions(80.0f, 40.0f);
    label->setAlignment(engine::TextHAlignment::RIGHT, engine::TextVAlignment::BOTTOM);
    label->setAnchorPoint(Vec2(0.25f, 0.75f));
    label->setString("Copy");
    // A z order above 0 as well: a child is drawn behind its parent only below 0.
    scene->addChild(label, 3);

    engine::Label* shadow = label->getShadowLabel();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->getParent(), label);
    EXPECT_LT(shadow->getLocalZOrder(), 0);
    EXPECT_EQ(shadow->getString(), "Copy");
    EXPECT_EQ(shadow->getSystemFontName(), "Helvetica-Bold");
    EXPECT_FLOAT_EQ(shadow->getSystemFontSize(), 22.0f);
    EXPECT_EQ(shadow->getDimensions(), Size(80.0f, 40.0f));
    EXPECT_EQ(shadow->getHorizontalAlignment(), engine::TextHAlignment::RIGHT);
    EXPECT_EQ(shadow->getVerticalAlignment(), engine::TextVAlignment::BOTTOM);
    EXPECT_EQ(shadow->getAnchorPoint(), Vec2(0.25f, 0.75f));
    EXPECT_EQ(shadow->getColor(), engine::Color3B::BLACK);

    label->setString("Next");
    EXPECT_EQ(shadow->getString(), "Next");
    label->setShadowOffset(Vec2(-1.0f, 1.0f));
    EXPECT_EQ(shadow->getPosition(), Vec2(-1.0f + 20.0f, 1.0f + 30.0f));
    label->setShadowColor(Color4B(10, 20, 30, 40));
    EXPECT_EQ(shadow->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(shadow->getOpacity(), 40);
    label->setShadowVisible(false);
    EXPECT_FALSE(shadow->isVisible());
}

TEST_F(CCBCustomLabelTTFTest, TheDefaultZOrderPutsTheShadowJustBelow)
{
    CCBLabelTTFSharpShadow* label = CCBLabelTTFSharpShadow::create();
    scene->addChild(label);
    ASSERT_NE(label->getShadowLabel(), nullptr);
    EXPECT_EQ(label->getShadowLabel()->getLocalZOrder(), -1);
}

TEST_F(CCBCustomLabelTTFTest, EnteringTwiceLeavesOneShadow)
{
    CCBLabelTTFSharpShadow* label = CCBLabelTTFSharpShadow::create();
    label->setString("Twice");
    scene->addChild(label);
    RefPtr<engine::Label> first(label->getShadowLabel());

    reenter(label);
    ASSERT_NE(label->getShadowLabel(), nullptr);
    EXPECT_NE(label->getShadowLabel(), first.get());
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(labelChildren(label), 1);
    EXPECT_EQ(label->getShadowLabel()->getString(), "Twice");
}

TEST_F(CCBCustomLabelTTFTest, ShadowSettersBeforeTheFirstEntryChangeNothing)
{
    CCBLabelTTFSharpShadow* label = CCBLabelTTFSharpShadow::create();
    RefPtr<CCBLabelTTFSharpShadow> keep(label);
    label->setShadowColor(Color4B(255, 0, 0, 10));
    label->setShadowOffset(Vec2(9.0f, 9.0f));
    label->setShadowVisible(false);
    label->setOpacity(100);
    EXPECT_EQ(label->getShadowLabel(), nullptr);
    EXPECT_EQ(label->getShadowColor(), Color4B(0, 0, 0, 255));
    EXPECT_EQ(label->getShadowOffset(), Vec2(2.0f, -2.0f));

    scene->addChild(label);
    ASSERT_NE(label->getShadowLabel(), nullptr);
    EXPECT_TRUE(label->getShadowLabel()->isVisible());
    EXPECT_EQ(label->getShadowLabel()->getColor(), engine::Color3B::BLACK);
    EXPECT_EQ(label->getShadowLabel()->getOpacity(), 100);
}

TEST_F(CCBCustomLabelTTFTest, ADefinitionGivesTheFontAndLeavesTheText)
{
    engine::FontDefinition definition;
    definition.fontName = "Courier";
    definition.fontSize = 15;
    definition.fontFillColor = engine::Color3B::GREEN;
    RefPtr<CCBLabelTTFSharpShadow> label(CCBLabelTTFSharpShadow::createWithFontDefinition(definition));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getSystemFontName(), "Courier");
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 15.0f);
    EXPECT_EQ(label->getTextColor(), Color4B(0, 255, 0, 255));
    EXPECT_EQ(label->getString(), "");
}

} // namespace
