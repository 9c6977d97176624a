/*
 * Checks a container that lays equal pages in a row and shows them by moving itself along x. With
 * pages 200 wide, page n is in view at x = -200 n, so sliding right lowers x and sliding left
 * raises it. SetUp gives the container three pages; the tests then call setup() again, or ask for
 * slides and step frames until the 30 frames of one slide are over. A slide is refused at either
 * end of the row, while another one runs, and for direction zero.
 */
#include "Core/Widget/LayerSlideContainer.h"

#include "MovingWidgetStage.h"
#include "engine/base/Array.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using engine::Size;
using engine::Vec2;

namespace {

const Size kPage(200.0f, 100.0f);
// A slide takes 0.5 s: 30 frames.
constexpr int kSlideFrames = 30;

class LayerSlideContainerTest : public MovingWidgetStage {
protected:
    void SetUp() override
    {
        MovingWidgetStage::SetUp();
        container = LayerSlideContainer::create();
        scene->addChild(container);
        engine::Array* pages = engine::Array::create();
        for (int i = 0; i < 3; ++i) {
            engine::Node* page = engine::Node::create();
            page->setContentSize(kPage);
            pages->addObject(page);
            // The local array hides the member of the same name, so `this->` is needed to reach
            // the vector that the tests read.
            this->pages.push_back(page);
        }
        container->setup(pages, kPage);
    }

    LayerSlideContainer* container = nullptr;
    // Plain pointers in row order, left to right. They hold no reference of their own.
    std::vector<engine::Node*> pages;
};

} // namespace

TEST_F(LayerSlideContainerTest, SetupLaysThePagesSideBySide)
{
    // Three pages of 200 make 600; the height is that of one page.
    EXPECT_EQ(container->getContentSize(), Size(600.0f, 100.0f));
    EXPECT_EQ(container->getLayerCount(), 3);
    EXPECT_EQ(container->getLayerSize(), kPage);
    ASSERT_EQ(container->getChildrenCount(), 3u);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i]->getParent(), container);
        EXPECT_EQ(pages[i]->getPosition(), Vec2(200.0f * static_cast<float>(i), 0.0f));
    }

    // No pages, or an empty array, change nothing.
    container->setup(nullptr, Size(50.0f, 50.0f));
    container->setup(engine::Array::create(), Size(50.0f, 50.0f));
    EXPECT_EQ(container->getChildrenCount(), 3u);
    EXPECT_EQ(container->getLayerSize(), kPage);

    // A new set replaces the old.
    engine::Array* two = engine::Array::create();
    two->addObject(engine::Node::create());
    two->addObject(engine::Node::create());
    // The new pages have no size of their own, so the 100 x 40 below can come only from the size
    // passed in: 2 x 50 wide, 40 high.
    container->setup(two, Size(50.0f, 40.0f));
    EXPECT_EQ(container->getChildrenCount(), 2u);
    EXPECT_EQ(pages[0]->getParent(), nullptr);
    EXPECT_EQ(container->getContentSize(), Size(100.0f, 40.0f));
}

// One slide from a resting page. A negative direction calls slideLeft() and any other value calls
// slideRight().
struct SlideCase {
    const char* name;
    int startPage;
    int direction;
    // The x after the slide; the start's x when it does nothing.
    float x;
    bool slides;
};

class LayerSlideContainerSlideTest : public LayerSlideContainerTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(LayerSlideContainerSlideTest, OnePageAtATimeInsideTheRow)
{
    const SlideCase& c = GetParam();
    // The starting page is set by position alone, with no slide before it, so the container has to
    // work out where it stands from its x. Page 1 starts at -200; a slide right from there ends at
    // -400.
    container->setPositionX(-200.0f * static_cast<float>(c.startPage));
    if (c.direction < 0) {
        container->slideLeft();
    } else {
        container->slideRight();
    }
    // Read before any frame is stepped: a slide counts as running from the call itself, and a
    // refused one never does.
    EXPECT_EQ(container->isSliding(), c.slides);
    driver.stepFrames(kSlideFrames);
    EXPECT_FALSE(container->isSliding());
    EXPECT_FLOAT_EQ(container->getPositionX(), c.x);
    EXPECT_EQ(container->getPositionY(), 0.0f);
}

// The row of three ends at x = 0 on the left and x = -400 on the right. The two cases that would
// leave this range keep their x and start nothing.
INSTANTIATE_TEST_SUITE_P(Ends, LayerSlideContainerSlideTest,
                         ::testing::Values(SlideCase{"LeftOnTheFirstPageDoesNothing", 0, -1, 0.0f, false},
                                           SlideCase{"RightOnTheFirstPage", 0, 1, -200.0f, true},
                                           SlideCase{"LeftOnTheMiddlePage", 1, -1, 0.0f, true},
                                           SlideCase{"RightOnTheMiddlePage", 1, 1, -400.0f, true},
                                           SlideCase{"LeftOnTheLastPage", 2, -1, -200.0f, true},
                                           SlideCase{"RightOnTheLastPageDoesNothing", 2, 1, -400.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayerSlideContainerTest, ASlideAskedForWhileOneRunsDoesNothing)
{
    container->slideRight();
    // The slide moves towards negative x, so the furthest point reached is the smallest x seen. It
    // is sampled after every frame because the overshoot is gone by the time the slide ends.
    float furthest = 0.0f;
    for (int frame = 1; frame <= 10; ++frame) {
        driver.stepFrames(1);
        furthest = std::min(furthest, container->getPositionX());
    }
    // Both requests come after frame 10 and must be dropped, neither queued nor allowed to restart
    // the slide. Otherwise the container would still be moving at frame 30 or would rest somewhere
    // other than -200.
    container->slideRight();
    container->slideLeft();
    for (int frame = 11; frame <= kSlideFrames; ++frame) {
        driver.stepFrames(1);
        furthest = std::min(furthest, container->getPositionX());
    }
    EXPECT_FALSE(container->isSliding());
    EXPECT_FLOAT_EQ(container->getPositionX(), -200.0f);
    // The back-out ease runs past the page before it settles.
    EXPECT_LT(furthest, -200.0f);

    // Once it has ended the next slide runs.
    container->slideRight();
    driver.stepFrames(kSlideFrames);
    EXPECT_FLOAT_EQ(container->getPositionX(), -400.0f);
}

TEST_F(LayerSlideContainerTest, DirectionZeroDoesNothing)
{
    // Calls slide() directly, since slideLeft() and slideRight() are the calls that stand for a
    // real direction. Looking up the tag as well shows that no action was left on the container.
    container->slide(0);
    EXPECT_FALSE(container->isSliding());
    EXPECT_EQ(container->getActionByTag(LayerSlideContainer::kSlideActionTag), nullptr);
}
