#include "Core/Widget/ScrollNavigator.h"

#include "MovingWidgetStage.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

using engine::Size;
using engine::Vec2;

namespace {

class ScrollNavigatorTest : public MovingWidgetStage {
protected:
    // A navigator 300 long on the stage, set up for content 1200 long: a pointer 75 high.
    ScrollNavigator* makeNavigator(float contentLength = 1200.0f)
    {
        ScrollNavigator* navigator = ScrollNavigator::create(300.0f);
        scene->addChild(navigator);
        navigator->setup(Vec2(1.0f, 1.0f), contentLength);
        return navigator;
    }
};

} // namespace

TEST_F(ScrollNavigatorTest, ANewNavigatorIsAThinBarWithATransparentDot)
{
    ScrollNavigator* navigator = ScrollNavigator::create(300.0f);
    ASSERT_NE(navigator, nullptr);
    EXPECT_EQ(navigator->getContentSize(), Size(4.0f, 300.0f));
    engine::Scale9Sprite* pointer = navigator->getPointer();
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->getParent(), navigator);
    EXPECT_EQ(pointer->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_FALSE(pointer->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(pointer->getOpacity(), 0);
    EXPECT_EQ(pointer->getOriginalSize(), Size(32.0f, 32.0f));
    EXPECT_EQ(navigator->getFadeCounter(), 0);
}

TEST_F(ScrollNavigatorTest, SetupSizesThePointerAndMultipliesItsScales)
{
    ScrollNavigator* navigator = ScrollNavigator::create(300.0f);
    navigator->getPointer()->setScale(2.0f);
    navigator->setup(Vec2(0.6f, 1.0f), 1200.0f);
    engine::Scale9Sprite* pointer = navigator->getPointer();
    EXPECT_EQ(pointer->getPreferredSize(), Size(32.0f, 75.0f));
    EXPECT_EQ(navigator->getPointerSize(), Size(32.0f, 75.0f));
    EXPECT_FLOAT_EQ(pointer->getScaleX(), 1.2f);
    EXPECT_FLOAT_EQ(pointer->getScaleY(), 2.0f);

    // The three-number form is the same call.
    ScrollNavigator* other = ScrollNavigator::create(300.0f);
    other->setup(0.3f, 1.0f, 10000.0f);
    EXPECT_EQ(other->getPointerSize(), Size(32.0f, 32.0f));
    EXPECT_FLOAT_EQ(other->getPointer()->getScaleX(), 0.3f);
}

struct PointerSizeCase {
    const char* name;
    const char* image;
    float length;
    float contentLength;
    Size size;
};

class ScrollNavigatorPointerSizeTest : public ScrollNavigatorTest,
                                       public ::testing::WithParamInterface<PointerSizeCase> {};

TEST_P(ScrollNavigatorPointerSizeTest, ThePointerIsTheBarsShareOfTheContentNotBelowThePicture)
{
    const PointerSizeCase& c = GetParam();
    engine::Scale9Sprite* pointer = engine::Scale9Sprite::create(c.image);
    ASSERT_NE(pointer, nullptr);
    ScrollNavigator* navigator = ScrollNavigator::create(c.length);
    EXPECT_EQ(navigator->getPointerSize(pointer, c.length, c.contentLength), c.size);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, ScrollNavigatorPointerSizeTest,
    ::testing::Values(
        // 300 x 300 / 1200 = 75.
        PointerSizeCase{"QuarterOfTheContent", ScrollNavigator::kPointerImage, 300.0f, 1200.0f, Size(32.0f, 75.0f)},
        // 300 x 300 / 10000 = 9, below the dot's 32.
        PointerSizeCase{"LongContentKeepsTheDotsHeight", ScrollNavigator::kPointerImage, 300.0f, 10000.0f,
                        Size(32.0f, 32.0f)},
        PointerSizeCase{"ContentAsLongAsTheBar", ScrollNavigator::kPointerImage, 300.0f, 300.0f, Size(32.0f, 300.0f)},
        PointerSizeCase{"ContentShorterThanTheBar", ScrollNavigator::kPointerImage, 300.0f, 200.0f,
                        Size(32.0f, 300.0f)},
        PointerSizeCase{"NoContentKeepsThePreferredSize", ScrollNavigator::kPointerImage, 300.0f, 0.0f,
                        Size(32.0f, 32.0f)},
        PointerSizeCase{"NoBarKeepsThePreferredSize", ScrollNavigator::kPointerImage, 0.0f, 1200.0f,
                        Size(32.0f, 32.0f)},
        // A picture 120 x 10: 9 is below its 10.
        PointerSizeCase{"LowPictureLongContent", "widget/strip_120x10.png", 300.0f, 10000.0f, Size(120.0f, 10.0f)},
        PointerSizeCase{"LowPictureQuarter", "widget/strip_120x10.png", 300.0f, 1200.0f, Size(120.0f, 75.0f)},
        PointerSizeCase{"TinyPicture", "scene/tiny.png", 300.0f, 10000.0f, Size(3.0f, 9.0f)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollNavigatorTest, NoPointerGivesAZeroSize)
{
    ScrollNavigator* navigator = ScrollNavigator::create(300.0f);
    EXPECT_EQ(navigator->getPointerSize(nullptr, 300.0f, 1200.0f), Size::ZERO);
}

struct RatioCase {
    const char* name;
    float contentLength;
    float ratio;
    float height;
    float y;
};

class ScrollNavigatorRatioTest : public ScrollNavigatorTest, public ::testing::WithParamInterface<RatioCase> {};

TEST_P(ScrollNavigatorRatioTest, ThePointerStandsWhereTheViewStandsAndShrinksPastTheEnds)
{
    const RatioCase& c = GetParam();
    ScrollNavigator* navigator = makeNavigator(c.contentLength);
    engine::Scale9Sprite* pointer = navigator->getPointer();
    pointer->setPositionX(2.0f);
    navigator->updateScrolled(c.ratio);
    EXPECT_FLOAT_EQ(pointer->getPreferredSize().height, c.height);
    EXPECT_FLOAT_EQ(pointer->getPreferredSize().width, 32.0f);
    EXPECT_FLOAT_EQ(pointer->getPositionY(), c.y);
    EXPECT_EQ(pointer->getPositionX(), 2.0f);
    // The stored size stays the one of the setup, so the next update starts from it again.
    EXPECT_EQ(navigator->getPointerSize(), Size(32.0f, c.contentLength == 1200.0f ? 75.0f : 300.0f));
}

// A bar 300 long over content 1200 long: a pointer 75 high travelling 225 points.
INSTANTIATE_TEST_SUITE_P(Ratios, ScrollNavigatorRatioTest,
                         ::testing::Values(RatioCase{"Bottom", 1200.0f, 0.0f, 75.0f, 37.5f},
                                           RatioCase{"Middle", 1200.0f, 0.5f, 75.0f, 150.0f},
                                           RatioCase{"Top", 1200.0f, 1.0f, 75.0f, 262.5f},
                                           // Half as high, at the top end: 18.75 + 262.5.
                                           RatioCase{"HalfPastTheTop", 1200.0f, 1.5f, 37.5f, 281.25f},
                                           RatioCase{"AWholeLengthPastTheTop", 1200.0f, 2.0f, 32.0f, 284.0f},
                                           RatioCase{"FarPastTheTop", 1200.0f, 3.0f, 32.0f, 284.0f},
                                           RatioCase{"HalfBelowTheBottom", 1200.0f, -0.5f, 37.5f, 18.75f},
                                           RatioCase{"AWholeLengthBelowTheBottom", 1200.0f, -1.0f, 32.0f, 16.0f},
                                           RatioCase{"FarBelowTheBottom", 1200.0f, -2.0f, 32.0f, 16.0f},
                                           // A pointer as long as the bar has no room to travel: it counts one point.
                                           RatioCase{"WholeBarPointerMiddle", 200.0f, 0.5f, 300.0f, 150.0f},
                                           RatioCase{"WholeBarPointerTop", 200.0f, 1.0f, 300.0f, 150.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollNavigatorTest, ANavigatorForContentStandsOnItsBottomMiddleSetUpForTheContent)
{
    ScrollNavigator* navigator = ScrollNavigator::createForContent(300.0f, Vec2(0.6f, 1.0f), 1200.0f);
    ASSERT_NE(navigator, nullptr);
    EXPECT_EQ(navigator->getContentSize(), Size(4.0f, 300.0f));
    EXPECT_EQ(navigator->getPointerSize(), Size(32.0f, 75.0f));
    EXPECT_FLOAT_EQ(navigator->getPointer()->getScaleX(), 0.6f);
    EXPECT_EQ(navigator->getAnchorPoint(), Vec2(0.5f, 0.0f));
    EXPECT_FALSE(navigator->isIgnoreAnchorPointForPosition());
}

TEST_F(ScrollNavigatorTest, AScrollViewsOffsetMovesThePointerAsItsRatioDoes)
{
    ScrollNavigator* navigator = makeNavigator();
    engine::ScrollView* view = engine::ScrollView::create(Size(100.0f, 300.0f));
    ASSERT_NE(view, nullptr);
    view->setContentSize(Size(100.0f, 1200.0f));
    // A vertical list's top (the minimum offset), its middle and its bottom, as the bar's ratios 1, 0.5, 0.
    const struct {
        float offsetY;
        float y;
    } cases[] = {{-900.0f, 262.5f}, {-450.0f, 150.0f}, {0.0f, 37.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offsetY);
        view->setContentOffset(Vec2(0.0f, c.offsetY));
        navigator->updateScrolled(view);
        EXPECT_FLOAT_EQ(navigator->getPointer()->getPositionY(), c.y);
    }
    const float before = navigator->getPointer()->getPositionY();
    navigator->updateScrolled(static_cast<const engine::ScrollView*>(nullptr));
    EXPECT_EQ(navigator->getPointer()->getPositionY(), before);
}

TEST_F(ScrollNavigatorTest, AfterEachUpdateThePointerShowsFullyThenFadesFrameByFrame)
{
    ScrollNavigator* navigator = makeNavigator();
    engine::Scale9Sprite* pointer = navigator->getPointer();
    driver.stepFrames(3);
    EXPECT_EQ(pointer->getOpacity(), 0);

    navigator->updateScrolled(0.5f);
    EXPECT_EQ(navigator->getFadeCounter(), 500);
    for (int frame = 1; frame <= 55; ++frame) {
        driver.stepFrames(1);
        const int counter = std::max(0, 500 - 10 * frame);
        EXPECT_EQ(navigator->getFadeCounter(), counter) << "frame " << frame;
        EXPECT_EQ(pointer->getOpacity(), std::min(counter, 255)) << "frame " << frame;
    }

    // An update in the middle of a fade shows it fully again.
    navigator->updateScrolled(0.2f);
    driver.stepFrames(30);
    EXPECT_EQ(pointer->getOpacity(), 200);
    navigator->updateScrolled(0.3f);
    driver.stepFrames(1);
    EXPECT_EQ(pointer->getOpacity(), 255);
}

TEST_F(ScrollNavigatorTest, OffTheStageTheFadeWaits)
{
    ScrollNavigator* navigator = makeNavigator();
    navigator->retain();
    navigator->removeFromParent();
    navigator->updateScrolled(0.5f);
    driver.stepFrames(5);
    EXPECT_EQ(navigator->getFadeCounter(), 500);
    scene->addChild(navigator);
    navigator->release();
    driver.stepFrames(5);
    EXPECT_EQ(navigator->getFadeCounter(), 450);
}

TEST_F(ScrollNavigatorTest, ARatioThatIsNotANumberIsRefused)
{
    ScrollNavigator* navigator = makeNavigator();
    navigator->updateScrolled(0.0f);
    const Vec2 before = navigator->getPointer()->getPosition();
    navigator->updateScrolled(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(navigator->getPointer()->getPosition(), before);
    EXPECT_TRUE(logged("not a number"));
}

// Without the downloaded half of the pack the dot does not load.
class ScrollNavigatorWithoutPictureTest : public MovingWidgetStage {
protected:
    ScrollNavigatorWithoutPictureTest() : MovingWidgetStage(false) {}
};

TEST_F(ScrollNavigatorWithoutPictureTest, WithoutItsPictureTheNavigatorShowsNothingAndNothingFails)
{
    ScrollNavigator* navigator = ScrollNavigator::create(300.0f);
    ASSERT_NE(navigator, nullptr);
    EXPECT_EQ(navigator->getPointer(), nullptr);
    EXPECT_TRUE(logged("pointer picture"));
    scene->addChild(navigator);
    navigator->setup(Vec2(0.6f, 1.0f), 1200.0f);
    EXPECT_EQ(navigator->getPointerSize(), Size::ZERO);
    navigator->updateScrolled(0.5f);
    driver.stepFrames(3);
    EXPECT_EQ(navigator->getFadeCounter(), 470);
    EXPECT_EQ(navigator->getChildrenCount(), 0u);
}
