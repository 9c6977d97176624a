#include "Core/Widget/ScrolledTextureLayer.h"

#include "MovingWidgetStage.h"
#include "engine/base/Color.h"
#include "engine/scene/RenderTexture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

constexpr const char* kWide = "widget/strip_300x20.png";
constexpr const char* kNarrow = "widget/strip_120x10.png";

// A texture layer whose offset a test may put anywhere, as a scroll would have left it.
class PlacedTextureLayer : public ScrolledTextureLayer {
public:
    ENGINE_CREATE_FUNC(PlacedTextureLayer)
    void placeOffset(float x) { _scrollOffset.x = x; }
};

// "(x,y w x h)@(px,py)" per piece, so a failing case shows every piece at once.
std::string describe(const std::vector<ScrolledTextureLayer::RenderData>& pieces)
{
    std::ostringstream out;
    for (const auto& piece : pieces) {
        const Rect& r = piece.textureRect;
        out << "(" << r.origin.x << "," << r.origin.y << " " << r.size.width << "x" << r.size.height << ")@("
            << piece.position.x << "," << piece.position.y << ") ";
    }
    return out.str();
}

// A piece of the picture's columns [x, x + width), drawn at x = at.
ScrolledTextureLayer::RenderData piece(float x, float width, float height, float at = 0.0f)
{
    return {Rect(x, 0.0f, width, height), Vec2(at, 0.0f)};
}

class ScrolledTextureLayerTest : public MovingWidgetStage {
protected:
    PlacedTextureLayer* makeLayer(const char* image, float speed)
    {
        return scrolledOnStage<PlacedTextureLayer>(image, speed);
    }
};

} // namespace

// ---- set-up ---------------------------------------------------------------------------------------

TEST_F(ScrolledTextureLayerTest, SetupMakesARenderTextureOfThePictureAndDrawsOnceWithoutScrolling)
{
    PlacedTextureLayer* layer = makeLayer(kWide, 1.0f);

    EXPECT_EQ(layer->getContentSize(), Size(300.0f, 20.0f));
    EXPECT_EQ(layer->getRenderRect(), Rect(0.0f, 0.0f, 300.0f, 20.0f));
    engine::RenderTexture* renderer = layer->getRenderer();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->getParent(), layer);
    EXPECT_EQ(renderer->getPosition(), Vec2::ZERO);
    EXPECT_EQ(renderer->getDepthStencilFormat(), 33189u);
    engine::Texture2D* rendered = layer->getRenderedTexture();
    ASSERT_NE(rendered, nullptr);
    EXPECT_EQ(rendered, renderer->getSprite()->getTexture());
    EXPECT_EQ(rendered->getPixelFormat(), engine::Texture2D::PixelFormat::RGBA8888);
    EXPECT_EQ(rendered->getPixelsWide(), 300);
    EXPECT_EQ(rendered->getPixelsHigh(), 20);
    // One piece drawn over a cleared picture; the owner starts the scroll.
    EXPECT_EQ(renderer->getRenderer().getDrawCount(), 1u);
    EXPECT_EQ(renderer->getClearColor(), engine::Color4B(0, 0, 0, 0));
    EXPECT_FALSE(renderer->isDrawing());
    EXPECT_EQ(layer->getScrollOffset(), Vec2::ZERO);
    EXPECT_FALSE(layer->isScrolling());
    EXPECT_TRUE(layer->isClear());

    // A second setup replaces the render texture.
    ASSERT_TRUE(layer->setup(kNarrow, 1.0f));
    EXPECT_EQ(renderer->getParent(), nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 1u);
    EXPECT_EQ(layer->getRenderedTexture()->getPixelsWide(), 120);
}

TEST_F(ScrolledTextureLayerTest, SetupFailsForNoPictureOrOneThatDoesNotLoad)
{
    for (const char* path : {"", "widget/none.png"}) {
        PlacedTextureLayer* layer = PlacedTextureLayer::create();
        EXPECT_FALSE(layer->setup(path, 1.0f)) << path;
        EXPECT_EQ(layer->getTexture(), nullptr) << path;
        EXPECT_EQ(layer->getRenderer(), nullptr) << path;
        EXPECT_EQ(layer->getRenderedTexture(), nullptr) << path;
        EXPECT_TRUE(layer->createDataForRendering().empty()) << path;
        // Nothing to draw into and nothing to draw: no fault.
        layer->render(0.0f);
    }
    EXPECT_GE(logCount(), 2u);
}

TEST_F(ScrolledTextureLayerTest, SetupFailsWhenNoRenderTextureCanBeMadeForThePicture)
{
    // At a content scale of 4 the 3 x 5 picture is less than a point wide: no render texture.
    engine::Director::getInstance()->setContentScaleFactor(4.0f);
    PlacedTextureLayer* layer = PlacedTextureLayer::create();
    EXPECT_FALSE(layer->setup("scene/tiny.png", 1.0f));
    EXPECT_NE(layer->getTexture(), nullptr);
    EXPECT_EQ(layer->getRenderer(), nullptr);
    EXPECT_TRUE(logged("no render texture"));
}

TEST_F(ScrolledTextureLayerTest, TheRenderSizeIsTheWindowOfTheLayerAndOfItsRenderTexture)
{
    PlacedTextureLayer* layer = makeLayer(kWide, 1.0f);
    layer->setRenderSize(Size(100.0f, 20.0f));
    EXPECT_EQ(layer->getContentSize(), Size(100.0f, 20.0f));
    EXPECT_EQ(layer->getRenderer()->getContentSize(), Size(100.0f, 20.0f));
    EXPECT_EQ(layer->getRenderRect(), Rect(0.0f, 0.0f, 100.0f, 20.0f));
}

// ---- pieces ---------------------------------------------------------------------------------------

struct PiecesCase {
    const char* name;
    const char* image;
    float speed;
    float offset;
    // The window's width; none: as wide as the picture.
    std::optional<float> renderWidth;
    std::vector<ScrolledTextureLayer::RenderData> pieces;
};

class ScrolledTextureLayerPiecesTest : public ScrolledTextureLayerTest,
                                       public ::testing::WithParamInterface<PiecesCase> {};

TEST_P(ScrolledTextureLayerPiecesTest, TheWindowIsDrawnFromThePiecesOfThePicture)
{
    const PiecesCase& c = GetParam();
    PlacedTextureLayer* layer = makeLayer(c.image, c.speed);
    const float height = layer->getContentSize().height;
    if (c.renderWidth) {
        layer->setRenderSize(Size(*c.renderWidth, height));
    }
    layer->placeOffset(c.offset);

    const std::vector<ScrolledTextureLayer::RenderData> pieces = layer->createDataForRendering();
    EXPECT_EQ(describe(pieces), describe(c.pieces));

    layer->render(0.0f);
    EXPECT_EQ(layer->getRenderer()->getRenderer().getDrawCount(), c.pieces.size());
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, ScrolledTextureLayerPiecesTest,
    ::testing::Values(
        PiecesCase{"WholePictureAtStart", kWide, 1.0f, 0.0f, std::nullopt, {piece(0, 300, 20)}},
        // Without a render size the window is as wide as the picture, so any other offset runs over the edge.
        PiecesCase{
            "WholePictureMidway", kWide, 1.0f, 120.0f, std::nullopt, {piece(120, 180, 20), piece(0, 120, 20, 180)}},
        PiecesCase{"WindowInside", kWide, 1.0f, 100.0f, 100.0f, {piece(100, 100, 20)}},
        PiecesCase{"WindowEndingAtTheEdge", kWide, 1.0f, 200.0f, 100.0f, {piece(200, 100, 20)}},
        PiecesCase{"WindowOverTheEdge", kWide, 1.0f, 250.0f, 100.0f, {piece(250, 50, 20), piece(0, 50, 20, 50)}},
        PiecesCase{"OffsetAtThePictureWidth", kWide, 1.0f, 300.0f, 100.0f, {piece(0, 100, 20)}},
        PiecesCase{
            "NarrowPictureOverTheEdge", kNarrow, 2.0f, 100.0f, 50.0f, {piece(100, 20, 10), piece(0, 30, 10, 20)}},
        PiecesCase{"FallingInside", kWide, -1.0f, 150.0f, 100.0f, {piece(150, 100, 20)}},
        PiecesCase{"FallingAtStart", kWide, -1.0f, 0.0f, 100.0f, {piece(0, 100, 20)}},
        // A falling offset below 0 shows the picture's end first.
        PiecesCase{"FallingBeforeTheStart", kWide, -1.0f, -40.0f, 100.0f, {piece(260, 40, 20), piece(0, 60, 20, 40)}},
        PiecesCase{"StandingBeforeTheStart", kWide, 0.0f, -40.0f, 100.0f, {piece(260, 40, 20), piece(0, 60, 20, 40)}},
        // A speed whose sign changed while the offset stood past an edge still gives pieces inside the picture.
        PiecesCase{"RisingFromBeforeTheStart", kWide, 1.0f, -40.0f, 100.0f, {piece(260, 40, 20), piece(0, 60, 20, 40)}},
        PiecesCase{"FallingFromOverTheEdge", kWide, -1.0f, 250.0f, 100.0f, {piece(250, 50, 20), piece(0, 50, 20, 50)}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- drawing --------------------------------------------------------------------------------------

TEST_F(ScrolledTextureLayerTest, TheClearFlagDecidesWhetherADrawingStartsFromTransparentBlack)
{
    PlacedTextureLayer* layer = makeLayer(kWide, 1.0f);
    engine::RenderTexture* renderer = layer->getRenderer();
    const engine::Color4B white(255, 255, 255, 255);

    layer->setClearFlag(false);
    EXPECT_FALSE(layer->isClear());
    renderer->clear(1.0f, 1.0f, 1.0f, 1.0f);
    layer->render(0.0f);
    EXPECT_EQ(renderer->getClearColor(), white);
    EXPECT_EQ(renderer->getRenderer().getDrawCount(), 1u);

    layer->setClearFlag(true);
    layer->render(0.0f);
    EXPECT_EQ(renderer->getClearColor(), engine::Color4B(0, 0, 0, 0));
}

TEST_F(ScrolledTextureLayerTest, AHiddenLayerDrawsNothing)
{
    PlacedTextureLayer* layer = makeLayer(kWide, 1.0f);
    engine::RenderTexture* renderer = layer->getRenderer();
    renderer->clear(1.0f, 1.0f, 1.0f, 1.0f);
    layer->setVisible(false);
    layer->render(0.0f);
    EXPECT_EQ(renderer->getRenderer().getDrawCount(), 0u);
    EXPECT_EQ(renderer->getClearColor(), engine::Color4B(255, 255, 255, 255));
}

// ---- scrolling through the scheduler --------------------------------------------------------------

TEST_F(ScrolledTextureLayerTest, EachFrameMovesTheOffsetBySpeedTimesFrameTimeTimesThirty)
{
    PlacedTextureLayer* layer = makeLayer(kWide, -0.8f);
    layer->setRenderSize(Size(100.0f, 20.0f));
    layer->startScroll();
    for (int frame = 1; frame <= 10; ++frame) {
        driver.stepFrames(1);
        EXPECT_NEAR(layer->getScrollOffset().x, -0.4f * static_cast<float>(frame), 1e-4f) << "frame " << frame;
    }
    EXPECT_TRUE(layer->isScrolling());
    // Each step drew the window (two pieces while the offset is below 0).
    EXPECT_EQ(layer->getRenderer()->getRenderer().getDrawCount(), 2u);
}

struct WrapCase {
    const char* name;
    float speed;
    float start;
    std::optional<float> renderWidth;
    // The offset after each of the next frames.
    std::vector<float> offsets;
};

class ScrolledTextureLayerWrapTest : public ScrolledTextureLayerTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(ScrolledTextureLayerWrapTest, TheOffsetLoopsWithoutChangingWhatShows)
{
    const WrapCase& c = GetParam();
    PlacedTextureLayer* layer = makeLayer(kWide, c.speed);
    if (c.renderWidth) {
        layer->setRenderSize(Size(*c.renderWidth, 20.0f));
    }
    layer->placeOffset(c.start);
    layer->startScroll();
    for (std::size_t i = 0; i < c.offsets.size(); ++i) {
        driver.stepFrames(1);
        EXPECT_NEAR(layer->getScrollOffset().x, c.offsets[i], 1e-3f) << "frame " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ScrolledTextureLayerWrapTest,
    ::testing::Values(
        // 3 x 1/60 x 30 = 1.5 a frame: past the picture's width the offset starts again at 0.
        WrapCase{"RisingPastThePictureWidth", 3.0f, 298.0f, std::nullopt, {299.5f, 0.0f, 1.5f}},
        WrapCase{"RisingInANarrowWindow", 3.0f, 298.0f, 100.0f, {299.5f, 0.0f}},
        // -0.8 x 1/60 x 30 = -0.4 a frame: below -window width it jumps to width - window width.
        WrapCase{"FallingPastMinusTheWindow", -0.8f, -99.5f, 100.0f, {-99.9f, 200.0f, 199.6f}},
        WrapCase{"FallingPastMinusTheWholePicture", -0.8f, -299.5f, std::nullopt, {-299.9f, 0.0f, -0.4f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrolledTextureLayerTest, AScrollWithADurationStopsOnTheStepThatReachesIt)
{
    // 1 x 1/60 x 30 = 0.5 a frame; the 120th step reaches 2 seconds and moves nothing.
    PlacedTextureLayer* layer = makeLayer(kWide, 1.0f);
    layer->startScroll(2.0f);
    EXPECT_EQ(layer->getDuration(), 2.0f);
    driver.stepFrames(119);
    EXPECT_TRUE(layer->isScrolling());
    EXPECT_NEAR(layer->getElapsed(), 119.0f / 60.0f, 1e-4f);
    EXPECT_NEAR(layer->getScrollOffset().x, 59.5f, 1e-3f);

    driver.stepFrames(1);
    EXPECT_FALSE(layer->isScrolling());
    EXPECT_EQ(layer->getDuration(), 0.0f);
    EXPECT_EQ(layer->getElapsed(), 0.0f);
    EXPECT_NEAR(layer->getScrollOffset().x, 59.5f, 1e-3f);

    driver.stepFrames(10);
    EXPECT_NEAR(layer->getScrollOffset().x, 59.5f, 1e-3f);
}

TEST_F(ScrolledTextureLayerTest, ASpeedOfZeroStopsTheScrollOnItsNextStep)
{
    PlacedTextureLayer* standing = makeLayer(kWide, 0.0f);
    standing->startScroll();
    driver.stepFrames(1);
    EXPECT_FALSE(standing->isScrolling());
    EXPECT_EQ(standing->getScrollOffset(), Vec2::ZERO);

    PlacedTextureLayer* moving = makeLayer(kWide, 1.0f);
    moving->startScroll();
    driver.stepFrames(4);
    moving->setScrollSpeed(0.0f);
    driver.stepFrames(1);
    EXPECT_FALSE(moving->isScrolling());
    EXPECT_NEAR(moving->getScrollOffset().x, 2.0f, 1e-4f);
}

TEST_F(ScrolledTextureLayerTest, ARenderingIntervalStepsOncePerIntervalWithTheIntervalAsFrameTime)
{
    PlacedTextureLayer* layer = makeLayer(kWide, 1.0f);
    layer->setRenderingInterval(0.1f);
    layer->startScroll();
    driver.stepFrames(5);
    EXPECT_EQ(layer->getScrollOffset().x, 0.0f);
    driver.stepFrames(1);
    EXPECT_NEAR(layer->getScrollOffset().x, 3.0f, 1e-4f);
    driver.stepFrames(54);
    EXPECT_NEAR(layer->getScrollOffset().x, 30.0f, 1e-3f);

    // A negative interval steps every frame.
    layer->setRenderingInterval(-1.0f);
    layer->startScroll();
    driver.stepFrames(2);
    EXPECT_NEAR(layer->getScrollOffset().x, 31.0f, 1e-3f);
}

TEST_F(ScrolledTextureLayerTest, StopAndResetLeaveTheOffsetAtRestAtZero)
{
    PlacedTextureLayer* layer = makeLayer(kWide, 1.0f);
    layer->startScroll(5.0f);
    driver.stepFrames(6);
    layer->stopScroll();
    EXPECT_FALSE(layer->isScrolling());
    EXPECT_EQ(layer->getDuration(), 0.0f);
    driver.stepFrames(3);
    EXPECT_NEAR(layer->getScrollOffset().x, 3.0f, 1e-4f);
    layer->resetScrollOffset();
    EXPECT_EQ(layer->getScrollOffset(), Vec2::ZERO);
}
