/*
 * Checks two debug pages that share the scene's header and footer: one with sample bars and six
 * badges, the other with a strip of running hints. The tests open a page through the fixture, then
 * read the scene's layers or collect nodes by type below the page. Badges are matched to their
 * expected values by child order, so the order in which the page adds them is part of what is
 * tested. The hint test moves time forward by the strip's own durations.
 */
#include "Classes/Debug/Page/Test/FrameTestFixture.h"

#include "Core/Scene/FooterLayer.h"
#include "Core/Scene/HeaderLayer.h"
#include "Debug/Page/Test/QOXTestHeaderFooter.h"
#include "Debug/Page/Test/QOXTestPageHintDisplay.h"
#include "QOX/Common/QOXBadge.h"
#include "QOX/Common/QOXBadgeCircle.h"
#include "QOX/Common/QOXPageHintDisplay.h"
#include "QOX/HeaderFooter/QOXHeader.h"
#include "QOX/PageMenu/QOXBaseScene.h"

#include "engine/base/Color.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using HeaderFooterTest = FrameTestFixture;

// across and up are shares of the page's width and height, border is used for both directions of
// the border size, and round asks for the circle type instead of the plain badge.
struct BadgeExpectation {
    bool round;
    float across;
    float up;
    const char* text;
    float border;
    bool outlined;
};

TEST_F(HeaderFooterTest, PageOneShowsBothBarsFilledFromTheirSamples)
{
    QOXTestHeaderFooter* page = openDebugPageAs<QOXTestHeaderFooter>(QOXTestHeaderFooter::kPageId);
    ASSERT_NE(page, nullptr);
    _driver.stepFrames(2);
    // The bars belong to the scene and not to the page, so they are reached through the base
    // scene; the cast gives null for any other kind of scene.
    auto* scene = dynamic_cast<QOXBaseScene*>(debugScene());
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getHeaderLayer(), nullptr);
    ASSERT_NE(scene->getFooterLayer(), nullptr);
    EXPECT_TRUE(scene->getHeaderLayer()->isVisible()) << "the debug scene hides it; the page shows it again";
    EXPECT_TRUE(scene->getFooterLayer()->isVisible());
    EXPECT_NE(labelShowing(scene->getHeaderParts(), "Username"), nullptr) << "the sample header's name";
}

TEST_F(HeaderFooterTest, SixBadgesStandInTwoRowsWithTheirTextsBordersAndOutlines)
{
    QOXTestHeaderFooter* page = openDebugPageAs<QOXTestHeaderFooter>(QOXTestHeaderFooter::kPageId);
    ASSERT_NE(page, nullptr);
    std::vector<QOXBadge*> badges;
    for (engine::Node* child : page->getChildren()) {
        // Circles are collected too, since the circle type is also a QOXBadge; the loop below
        // tells the two apart with a second cast.
        if (auto* badge = dynamic_cast<QOXBadge*>(child)) {
            badges.push_back(badge);
        }
    }
    // The first three entries are the plain badges of the upper row, the last three the round ones
    // of the lower row. The third, for example, stands at (448, 576) on a page of 640 by 960.
    const BadgeExpectation expected[] = {
        {false, 0.3f, 0.6f, "123/999", 2.0f, false}, {false, 0.5f, 0.6f, "123/999", 1.0f, false},
        {false, 0.7f, 0.6f, "99", 1.0f, true},       {true, 0.3f, 0.5f, "1", 2.0f, false},
        {true, 0.5f, 0.5f, "55", 2.0f, false},       {true, 0.7f, 0.5f, "999", 2.0f, true},
    };
    // Has to stop the test on a mismatch, because the loop and the fixed indices below reach into
    // both lists with the same index.
    ASSERT_EQ(badges.size(), std::size(expected));
    const engine::Size size = page->getContentSize();
    // A freshly made circle supplies the default border colour, so the test holds no copy of that
    // value and follows it if it changes.
    const engine::Color4F untouched = QOXBadgeCircle::create()->getBorderColor();
    for (std::size_t i = 0; i < badges.size(); ++i) {
        // Adds the badge's number, counted from 1, to any failure message inside the loop, as the
        // checks look the same for all six.
        SCOPED_TRACE("badge " + std::to_string(i + 1));
        const BadgeExpectation& e = expected[i];
        QOXBadge* badge = badges[i];
        EXPECT_EQ(dynamic_cast<QOXBadgeCircle*>(badge) != nullptr, e.round);
        EXPECT_FLOAT_EQ(badge->getPositionX(), e.across * size.width);
        EXPECT_FLOAT_EQ(badge->getPositionY(), e.up * size.height);
        ASSERT_NE(badge->getLabel(), nullptr);
        EXPECT_EQ(badge->getLabel()->getString(), e.text);
        EXPECT_EQ(badge->getBorderSize(), engine::Size(e.border, e.border));
        EXPECT_EQ(badge->getLabel()->isOutlineEnabled(), e.outlined);
        // Colour and size of the outline are compared just for the third and the sixth badge, the
        // two that have one.
        if (e.outlined) {
            EXPECT_EQ(badge->getLabel()->getOutlineColor(), engine::Color4B::BLACK);
            EXPECT_EQ(badge->getLabel()->getOutlineSize(), 1);
        }
    }
    // Indices count from 0, so these are the second and third badge, the plain ones whose border
    // is 1 wide.
    EXPECT_EQ(badges[1]->getBorderColor(), engine::Color4F(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(badges[2]->getBorderColor(), engine::Color4F(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(badges[4]->getBorderColor(), untouched) << "the fifth keeps its own colour";
    EXPECT_EQ(badges[5]->getBorderColor(), badges[4]->getBorderColor()) << "and lends it to the sixth";
}

TEST_F(HeaderFooterTest, EveryVisitBuildsThePageAfresh)
{
    QOXTestHeaderFooter* first = openDebugPageAs<QOXTestHeaderFooter>(QOXTestHeaderFooter::kPageId);
    ASSERT_NE(first, nullptr);
    // Another page is opened in between, so the second opening is a real return to the page and
    // not a repeat on the spot.
    ASSERT_NE(openDebugPage(QOXTestPageHintDisplay::kPageId), nullptr);
    QOXTestHeaderFooter* again = openDebugPageAs<QOXTestHeaderFooter>(QOXTestHeaderFooter::kPageId);
    ASSERT_NE(again, nullptr);
    // Badges left over from the first visit, or a page filled twice, would raise the count to 12.
    EXPECT_EQ(nodesOf<QOXBadge>(again).size(), 6u) << "six badges, not twelve";
}

// ---- the page hint test -------------------------------------------------------------------------

TEST_F(HeaderFooterTest, PageFourRunsTheFiveHintsRightAboveTheFooter)
{
    QOXTestPageHintDisplay* page = openDebugPageAs<QOXTestPageHintDisplay>(QOXTestPageHintDisplay::kPageId);
    ASSERT_NE(page, nullptr);
    // Gathers the strips by type and asserts exactly one before taking the first, so a missing or
    // doubled strip is reported as a count.
    const std::vector<QOXPageHintDisplay*> strips = nodesOf<QOXPageHintDisplay>(page);
    ASSERT_EQ(strips.size(), 1u);
    QOXPageHintDisplay* strip = strips[0];
    EXPECT_EQ(strip->getParent(), page);
    EXPECT_EQ(strip->getContentSize(), engine::Size(page->getContentSize().width, 30.0f));
    EXPECT_FLOAT_EQ(strip->getPositionX(), 0.0f);
    // The height comes from the scene's footer rectangle, so the strip is expected to move along
    // if the footer's height changes.
    EXPECT_FLOAT_EQ(strip->getPositionY(), QOXBaseScene::getFooterLayerRect().size.height);
    const std::vector<std::string> hints = {"1.ヒント", "2.ひんとひんと", "3.HINT HINT HINT", "4.hint.hint.hint.hint",
                                            "5.助言-助言-助言-助言-助言"};
    // The whole list is compared, order included, because the timing checks below rely on the
    // first two entries.
    EXPECT_EQ(strip->getTextList(), hints);
    auto* scene = dynamic_cast<QOXBaseScene*>(debugScene());
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->getFooterLayer()->isVisible());

    // One text after another, from the first.
    _driver.stepSeconds(strip->getSlideAnimationDuration());
    EXPECT_EQ(strip->getShowingText(), hints[0]);
    // The first text stays for its show time, then one slide brings in the next; the extra 0.1 s
    // steps past the moment of change. With a slide of 0.5 s and a show time of 3 s, the looks
    // would fall at 0.5 s and 4.1 s.
    _driver.stepSeconds(strip->getShowTextDuration() + strip->getSlideAnimationDuration() + 0.1);
    EXPECT_EQ(strip->getShowingText(), hints[1]);
}

} // namespace
