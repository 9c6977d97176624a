/*
 * Opens the debug page with nine shadowed labels and checks how they are aligned, placed, boxed
 * and faded. A parameterized test finds a label by its text and compares it and its white box with
 * one row of a table. A second test counts the labels and steps through two fade cycles of the
 * middle one, with a corner label as the steady counterpart. Both rely on the texts being
 * distinct, since the text is the key for the search.
 */
#include "Classes/Debug/Page/Test/WidgetTestPageFixture.h"

#include "Core/Widget/CCBLabelTTFSharpShadow.h"
#include "Debug/Page/Test/QOXTestCustomLabel.h"

#include "engine/scene/LayerColor.h"
#include "engine/text/TextAlignment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using H = engine::TextHAlignment;
using V = engine::TextVAlignment;

class QOXTestCustomLabelTest : public WidgetTestPageFixture {
protected:
    // Returns the first direct child of the right type with exactly this text, or null if there is
    // none, so callers assert before use.
    static CCBLabelTTFSharpShadow* labelWith(engine::Node* page, const std::string& text)
    {
        for (engine::Node* child : page->getChildren()) {
            auto* label = dynamic_cast<CCBLabelTTFSharpShadow*>(child);
            if (label != nullptr && label->getString() == text) {
                return label;
            }
        }
        return nullptr;
    }
    // The box is a child of the label, not of the page, so it is searched one level further down.
    // Null means that the label has no such layer.
    static engine::LayerColor* boxOf(engine::Node* label)
    {
        for (engine::Node* child : label->getChildren()) {
            if (auto* box = dynamic_cast<engine::LayerColor*>(child)) {
                return box;
            }
        }
        return nullptr;
    }
};

// The alignments place the text inside its box, while the two shares place the label on the page
// as fractions of its width and height.
struct LabelCase {
    const char* name;
    const char* text;
    H horizontal;
    V vertical;
    float xShare;
    float yShare;
};

class QOXTestCustomLabelBoxTest : public QOXTestCustomLabelTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(QOXTestCustomLabelBoxTest, EachTextSitsAlignedInItsWhiteBoxAtItsPlace)
{
    QOXPageLayer* page = openDebugPageAs<QOXTestCustomLabel>(8);
    ASSERT_NE(page, nullptr);
    const engine::Size size = page->getContentSize();
    CCBLabelTTFSharpShadow* label = labelWith(page, GetParam().text);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getHorizontalAlignment(), GetParam().horizontal);
    EXPECT_EQ(label->getVerticalAlignment(), GetParam().vertical);
    // For 左上 on a page of 640 by 960 this is (0.25 * 640, 0.75 * 960) = (160, 720). Quarters and
    // halves are exact in binary, so the shares bring no rounding error into the comparison.
    EXPECT_EQ(label->getPosition(), engine::Vec2(GetParam().xShare * size.width, GetParam().yShare * size.height));
    EXPECT_EQ(label->getDimensions(), engine::Size(140.0f, 100.0f));
    EXPECT_EQ(label->getSystemFontSize(), 48.0f);
    EXPECT_NE(label->getShadowLabel(), nullptr) << "the label has entered with its shadow";

    engine::LayerColor* box = boxOf(label);
    ASSERT_NE(box, nullptr);
    // The same 140 by 100 as the label's dimensions, so the white area shows exactly the space in
    // which the text is aligned.
    EXPECT_EQ(box->getContentSize(), engine::Size(140.0f, 100.0f));
    EXPECT_EQ(box->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(box->getOpacity(), 120);
    // Two below the label leaves a level between them for the shadow; the next check makes sure
    // that the shadow really is above the box.
    EXPECT_EQ(box->getLocalZOrder(), label->getLocalZOrder() - 2);
    EXPECT_LT(box->getLocalZOrder(), label->getShadowLabel()->getLocalZOrder()) << "behind the text's shadow";
}

// Three columns by three rows: the horizontal alignment goes with x at 0.25, 0.5 or 0.75, and the
// vertical one with y at 0.75, 0.5 or 0.25, as y grows upwards.
INSTANTIATE_TEST_SUITE_P(Nine, QOXTestCustomLabelBoxTest,
                         ::testing::Values(LabelCase{"LeftTop", "左上", H::LEFT, V::TOP, 0.25f, 0.75f},
                                           LabelCase{"LeftMiddle", "左中", H::LEFT, V::CENTER, 0.25f, 0.5f},
                                           LabelCase{"LeftBottom", "左下", H::LEFT, V::BOTTOM, 0.25f, 0.25f},
                                           LabelCase{"MiddleTop", "中上", H::CENTER, V::TOP, 0.5f, 0.75f},
                                           LabelCase{"Middle", "中中", H::CENTER, V::CENTER, 0.5f, 0.5f},
                                           LabelCase{"MiddleBottom", "中下", H::CENTER, V::BOTTOM, 0.5f, 0.25f},
                                           LabelCase{"RightTop", "右上", H::RIGHT, V::TOP, 0.75f, 0.75f},
                                           LabelCase{"RightMiddle", "右中", H::RIGHT, V::CENTER, 0.75f, 0.5f},
                                           LabelCase{"RightBottom", "右下", H::RIGHT, V::BOTTOM, 0.75f, 0.25f}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(QOXTestCustomLabelTest, OnlyTheMiddleTextFadesInAndOutEveryFourSeconds)
{
    QOXPageLayer* page = openDebugPageAs<QOXTestCustomLabel>(8);
    ASSERT_NE(page, nullptr);
    int labels = 0;
    for (engine::Node* child : page->getChildren()) {
        // Counts by type, so other children of the page don't disturb the number; it must equal
        // the nine rows of the table above.
        labels += dynamic_cast<CCBLabelTTFSharpShadow*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(labels, 9);
    CCBLabelTTFSharpShadow* middle = labelWith(page, "中中");
    CCBLabelTTFSharpShadow* corner = labelWith(page, "右下");
    ASSERT_NE(middle, nullptr);
    ASSERT_NE(corner, nullptr);
    // Fade in over the first second, shown for the second, fade out over the third, hidden for
    // the fourth, and again.
    const float start = static_cast<float>(middle->getOpacity());
    // Not exactly 0, because opening the page may already have run some frames of the fade-in.
    // With a linear fade, 40 of 255 is reached after about 0.16 s.
    EXPECT_LT(start, 40.0f) << "it starts hidden";
    // The samples lie in the middle of the steady seconds, half a second from the nearest fade, so
    // a few frames of offset change nothing. 5.5 and 7.5 are 1.5 and 3.5 one cycle of four seconds
    // later, which shows that the fade repeats.
    const std::vector<std::pair<double, std::uint8_t>> samples = {{1.5, 255}, {3.5, 0}, {5.5, 255}, {7.5, 0}};
    double at = 0.0;
    for (const auto& [time, opacity] : samples) {
        // The times are absolute, so only the difference is stepped: 1.5 s first, then 2 s each
        // time.
        _driver.stepSeconds(time - at);
        at = time;
        EXPECT_EQ(middle->getOpacity(), opacity) << "at " << time << " s";
        EXPECT_EQ(corner->getOpacity(), 255) << "at " << time << " s";
    }
}

} // namespace
