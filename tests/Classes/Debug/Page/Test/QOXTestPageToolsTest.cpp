/*
 * Checks a set of static helpers: a random sample value, font scaling, the making of buttons and
 * menu items, and a word that floats up from a page and vanishes. Randomness is tested in two
 * ways: with the draw held at 0.5 the exact result is known, and with seeded draws the range and
 * the repeatability are checked. Helpers that need a parent node get it from page(), which opens a
 * debug page on first use. The frame driver advances time for the floating words.
 */
#include "Classes/Debug/Page/Test/FrameTestFixture.h"

#include "Debug/Page/Test/QOXTestHeaderFooter.h"
#include "Debug/Page/Test/QOXTestPageTools.h"

#include "engine/director/Director.h"
#include "engine/platform/Random.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace {

class QOXTestPageToolsTest : public FrameTestFixture {
protected:
    // A page of the debug scene to hang words on.
    engine::Node* page()
    {
        // Opened once per test and then shared, so repeated calls give the same parent; a failed
        // open leaves null and is tried again on the next call.
        if (_page == nullptr) {
            _page = openDebugPageAs<QOXTestHeaderFooter>(QOXTestHeaderFooter::kPageId);
        }
        return _page;
    }

    engine::Node* _page = nullptr;
};

// ---- sample values ------------------------------------------------------------------------------

struct SampleCase {
    const char* label;
    // The expected value is base plus draw times span, held at or below limit and without its
    // fraction; limit also wins when it lies below base.
    double base;
    double span;
    int limit;
    // With every draw at the middle of [0, 1).
    int atMiddle;
};

class QOXTestPageToolsSampleTest : public QOXTestPageToolsTest, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(QOXTestPageToolsSampleTest, TheValueIsTheIntegerPartOfBasePlusTheDrawnShareOfTheSpanBelowTheLimit)
{
    const SampleCase& c = GetParam();
    engine::Random::holdAtMiddle(true);
    EXPECT_EQ(QOXTestPageTools::drawSample(c.base, c.span, c.limit), c.atMiddle);
}

TEST_P(QOXTestPageToolsSampleTest, SeededDrawsStayBetweenBaseAndLimitAndFollowTheSeed)
{
    const SampleCase& c = GetParam();
    // Truncation goes towards zero, so 7.9 gives 7 and -5.0 gives -5. The min lets a negative span
    // make base + span the lower end.
    const double lowest = std::trunc(std::min(c.base, c.base + c.span));
    std::vector<int> first;
    for (int draw = 0; draw < 200; ++draw) {
        const int value = QOXTestPageTools::drawSample(c.base, c.span, c.limit);
        EXPECT_LE(value, c.limit);
        // A limit below the base pulls the lower bound down with it: base 50 and limit 5 give a
        // bound of 5.
        EXPECT_GE(static_cast<double>(value), std::min(lowest, static_cast<double>(c.limit)));
        // A base below the integers is held at the lowest one.
        EXPECT_LE(static_cast<double>(value), std::max(std::max(c.base, c.base + c.span), double{INT_MIN}));
        first.push_back(value);
    }
    // The first run sets no seed itself, so the match depends on the generator standing at kSeed
    // when that run began; an extra draw before it would shift the sequence.
    engine::Random::srand48(kSeed);
    for (int draw = 0; draw < 200; ++draw) {
        ASSERT_EQ(QOXTestPageTools::drawSample(c.base, c.span, c.limit), first[static_cast<std::size_t>(draw)])
            << "draw " << draw;
    }
}

// With the draw at 0.5: 1 + 49.5 is 50.5 and gives 50; 0 + 50 is cut to 30; -5 + 1.5 is -3.5 and
// gives -3, where rounding down would give -4. The two bases of size 1e12 lie outside the range of
// a 32-bit int, and C++ leaves such a conversion undefined, so the value has to be bounded before
// it is converted.
INSTANTIATE_TEST_SUITE_P(Cases, QOXTestPageToolsSampleTest,
                         ::testing::Values(SampleCase{"SpanWithinLimit", 1.0, 99.0, 100, 50},
                                           SampleCase{"HalfPointDropped", 10.0, 21.0, 100, 20},
                                           SampleCase{"LimitCutsTheTop", 0.0, 100.0, 30, 30},
                                           SampleCase{"NoSpan", 7.9, 0.0, 10, 7},
                                           SampleCase{"LimitBelowBase", 50.0, 10.0, 5, 5},
                                           SampleCase{"NegativeTowardsZero", -5.0, 3.0, 10, -3},
                                           SampleCase{"HugeBaseHeldAtLimit", 1e12, 1.0, 999, 999},
                                           SampleCase{"HugeNegativeBaseStaysAnInteger", -1e12, 0.0, 0, INT_MIN}),
                         [](const ::testing::TestParamInfo<SampleCase>& info) {
                             return std::string(info.param.label);
                         });

TEST_F(QOXTestPageToolsTest, EveryValueIsDrawnAnewSoASpanGivesMoreThanOneValue)
{
    std::vector<int> seen;
    for (int draw = 0; draw < 50; ++draw) {
        const int value = QOXTestPageTools::drawSample(0.0, 10.0, 100);
        if (std::find(seen.begin(), seen.end(), value) == seen.end()) {
            seen.push_back(value);
        }
    }
    // Draws in [0, 1) over a span of 10 can give the ten values 0 to 9; at least six of them must
    // turn up in 50 draws.
    EXPECT_GT(seen.size(), 5u);
}

// ---- fonts and buttons --------------------------------------------------------------------------

TEST_F(QOXTestPageToolsTest, ScaledSizesFollowTheDesignWidthOver640)
{
    // Holds as long as the design width starts at 640: 40 * 640 / 640 is 40. At 1280 the factor is
    // 2.
    EXPECT_FLOAT_EQ(QOXTestPageTools::scaledFontSize(40.0f), 40.0f);
    engine::Director::getInstance()->setDesignResolutionSize(1280.0f, 1920.0f, engine::ResolutionPolicy::ShowAll);
    EXPECT_FLOAT_EQ(QOXTestPageTools::scaledFontSize(40.0f), 80.0f);
}

TEST_F(QOXTestPageToolsTest, TheSystemFontButtonIsUnscaledHelveticaBoldOnItsBottomCentreAndHearsTouchUpInside)
{
    // At this width a scaled font would be 80, so the 40 expected below shows that the size is
    // left alone.
    engine::Director::getInstance()->setDesignResolutionSize(1280.0f, 1920.0f, engine::ResolutionPolicy::ShowAll);
    int heard = 0;
    engine::ControlButton* button = QOXTestPageTools::createSystemFontButton(
        "Update", engine::Color3B::RED, page(), [&](engine::Ref*, engine::Control::EventType) { ++heard; });
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleForState(engine::Control::State::NORMAL), "Update");
    auto* title = dynamic_cast<engine::Label*>(button->getTitleLabelForState(engine::Control::State::NORMAL));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getSystemFontName(), "Helvetica-Bold");
    EXPECT_FLOAT_EQ(title->getSystemFontSize(), 40.0f) << "not scaled";
    EXPECT_EQ(button->getTitleColorForState(engine::Control::State::HIGH_LIGHTED), engine::Color3B::RED);
    EXPECT_EQ(button->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
    // Sent first to show that the handler is bound to the release inside the button and not to the
    // press.
    button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_DOWN);
    EXPECT_EQ(heard, 0);
    button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(heard, 1);
}

TEST_F(QOXTestPageToolsTest, TheCommonButtonKeepsItsOwnTagAndSizeAndTheHandlerReadsTheSendersTag)
{
    int heardTag = 0;
    // The tag reaches the handler only through the sender, so one handler could serve several
    // buttons.
    engine::ControlButton* button = QOXTestPageTools::createCommonButton(
        "Update", 42, engine::Size(200.0f, 60.0f), page(), [&](engine::Ref* sender, engine::Control::EventType) {
            heardTag = dynamic_cast<engine::Node*>(sender)->getTag();
        });
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTag(), 42);
    EXPECT_EQ(button->getPreferredSize(), engine::Size(200.0f, 60.0f));
    EXPECT_EQ(button->getTitleForState(engine::Control::State::NORMAL), "Update");
    button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(heardTag, 42);
}

TEST_F(QOXTestPageToolsTest, AMenuFontItemTakesTheFontAsTheDefaultAndCarriesItsTag)
{
    engine::Ref* heard = nullptr;
    engine::MenuItemFont* item = QOXTestPageTools::createMenuFontItem("BACK", "fonts/mplus-1c-bold.ttf", 48, 2,
                                                                      [&](engine::Ref* sender) { heard = sender; });
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getTag(), 2);
    EXPECT_EQ(item->getFontNameObj(), "fonts/mplus-1c-bold.ttf");
    EXPECT_EQ(item->getFontSizeObj(), 48);
    // These getters are static: making the item also changes the font that menu items made later
    // start from.
    EXPECT_EQ(engine::MenuItemFont::getFontName(), "fonts/mplus-1c-bold.ttf");
    EXPECT_EQ(engine::MenuItemFont::getFontSize(), 48);
    item->activate();
    EXPECT_EQ(heard, item);
}

// ---- the floating word ----------------------------------------------------------------------------

TEST_F(QOXTestPageToolsTest, TheWordGrowsFromNothingJumpsToItsDrawnHeightAndThenLeavesItsPage)
{
    // Held before the word is made, so that its draws are 0.5: the time is 0.5 + 0.5 * 0.5 = 0.75
    // s and the rise 50 + 0.5 * 50 = 75 points.
    engine::Random::holdAtMiddle(true);
    ASSERT_NE(page(), nullptr);
    const engine::Vec2 start(320.0f, 768.0f);
    // The reference keeps the label alive once its page lets go of it; the checks after the
    // landing still read its position and scale.
    engine::RefPtr<engine::Label> word(QOXTestPageTools::floatResultLabel(page(), "Success!", 40.0f, start));
    ASSERT_TRUE(word);
    EXPECT_EQ(word->getParent(), page());
    EXPECT_EQ(word->getString(), "Success!");
    EXPECT_EQ(word->getTTFConfig().fontFilePath, QOXTestPageTools::kFloatingFont);
    EXPECT_FLOAT_EQ(word->getTTFConfig().fontSize, 40.0f);
    EXPECT_EQ(word->getPosition(), start);
    EXPECT_FLOAT_EQ(word->getScale(), 0.0f);

    // Both draws at 0.5: 0.75 s to 75 points above the start.
    _driver.stepSeconds(0.7);
    EXPECT_EQ(word->getParent(), page()) << "still jumping";
    EXPECT_GT(word->getPositionY(), start.y);
    EXPECT_FLOAT_EQ(word->getPositionX(), start.x);
    _driver.stepSeconds(0.1);
    EXPECT_EQ(word->getParent(), nullptr) << "gone once it landed";
    EXPECT_NEAR(word->getPositionY(), start.y + 75.0f, 1.0f);
    EXPECT_NEAR(word->getScale(), 1.0f, 0.001f);
}

TEST_F(QOXTestPageToolsTest, SeededWordsLandBetween50And100PointsUpWithinASecond)
{
    ASSERT_NE(page(), nullptr);
    const engine::Vec2 start(100.0f, 200.0f);
    std::vector<engine::RefPtr<engine::Label>> words;
    for (int i = 0; i < 8; ++i) {
        words.emplace_back(QOXTestPageTools::floatResultLabel(page(), "Failed!", 40.0f, start));
        ASSERT_TRUE(words.back());
    }
    // 0.45 s is below the shortest time of 0.5 s; the later 0.6 s brings the total to 1.05 s,
    // beyond the longest.
    _driver.stepSeconds(0.45);
    for (const auto& word : words) {
        EXPECT_EQ(word->getParent(), page()) << "none is shorter than half a second";
    }
    _driver.stepSeconds(0.6);
    std::vector<float> heights;
    for (const auto& word : words) {
        EXPECT_EQ(word->getParent(), nullptr) << "none is longer than a second";
        const float rise = word->getPositionY() - start.y;
        EXPECT_GE(rise, 50.0f);
        EXPECT_LT(rise, 100.0f);
        heights.push_back(rise);
    }
    EXPECT_NE(*std::min_element(heights.begin(), heights.end()), *std::max_element(heights.begin(), heights.end()))
        << "each word draws its own height";
}

TEST_F(QOXTestPageToolsTest, WithoutAPageThereIsNoWord)
{
    EXPECT_EQ(QOXTestPageTools::floatResultLabel(nullptr, "Success!", 40.0f, engine::Vec2(0.0f, 0.0f)), nullptr);
}

} // namespace
