/*
 * Scrolls a picture by drawing a window of it into a render texture and moving the window's left
 * edge. setup sizes the layer from the picture, makes the renderer and draws once, so the picture
 * shows before any scroll starts. Each step then draws at the current offset and advances it for
 * the next one. createDataForRendering turns the offset into one or two pieces of the picture, two
 * when the window runs over its right edge.
 */
#include "Core/Widget/ScrolledTextureLayer.h"

#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"

#include <cmath>

namespace {

constexpr const char* kTag = "ScrolledTextureLayer";

} // namespace

bool ScrolledTextureLayer::setup(const std::string& imagePath, float speed)
{
    if (!ScrolledBaseLayer::setup(imagePath, speed)) {
        return false;
    }
    // The renderer takes its size from the content size, which setTexture set during the base's
    // setup. When it cannot be made, the offset and clock are still reset and render does nothing.
    const bool madeRenderer = initRenderer();
    resetScrollOffset();
    stopScroll();
    render(0.0f);
    return madeRenderer;
}

void ScrolledTextureLayer::setTexture(engine::Texture2D* texture)
{
    ScrolledBaseLayer::setTexture(texture);
    if (texture != nullptr) {
        setContentSize(texture->getContentSize());
    }
}

bool ScrolledTextureLayer::initRenderer()
{
    if (_renderer) {
        _renderer->removeFromParent();
        _renderer.reset();
    }
    const engine::Size& size = getContentSize();
    engine::RenderTexture* renderer = engine::RenderTexture::create(
        static_cast<int>(size.width), static_cast<int>(size.height), kRenderFormat, kDepthStencilFormat);
    if (renderer == nullptr) {
        engine::Log::error(kTag, "initRenderer: no render texture for the picture's size");
        return false;
    }
    renderer->setPosition(0.0f, 0.0f);
    addChild(renderer);
    _renderer = renderer;
    return true;
}

void ScrolledTextureLayer::setRenderSize(const engine::Size& size)
{
    setContentSize(size);
    if (_renderer) {
        // The next drawing takes its window from the new content size through getRenderRect.
        _renderer->setContentSize(size);
    }
}

bool ScrolledTextureLayer::scroll(float dt)
{
    if (!ScrolledBaseLayer::scroll(dt)) {
        return false;
    }
    // Drawing before moving means the first step after setup shows the same picture as setup did.
    render(dt);
    updateScrollOffset(dt);
    return true;
}

void ScrolledTextureLayer::updateScrollOffset(float dt)
{
    ScrolledBaseLayer::updateScrollOffset(dt);
    if (!_texture) {
        return;
    }
    const float textureWidth = _texture->getContentSize().width;
    const float renderWidth = getRenderRect().size.width;
    // Either jump shows the same columns of the picture as before it.
    if (_scrollSpeed > 0.0f) {
        if (_scrollOffset.x > textureWidth) {
            _scrollOffset.x = 0.0f;
        }
    } else if (_scrollOffset.x < -renderWidth) {
        // With a picture of 1000 and a window of 400, offset -400 stands for column 600, which is
        // the value set here.
        _scrollOffset.x = textureWidth - renderWidth;
    }
}

std::vector<ScrolledTextureLayer::RenderData> ScrolledTextureLayer::createDataForRendering() const
{
    if (!_texture) {
        return {};
    }
    const float textureWidth = _texture->getContentSize().width;
    const engine::Size size = getRenderRect().size;
    const float y = _scrollOffset.y;
    // The column at the window's left edge, inside the picture. The loop keeps the offset in
    // [0, width] while the speed is positive and in [-window width, width - window width]
    // otherwise; wrapping by the picture's width gives those offsets their columns and keeps a
    // speed that changed sign while the offset stood past an edge from asking for pieces of
    // negative width.
    float x = _scrollOffset.x;
    // A width of 0 is left out because fmod by 0 gives NaN. With a width of 1000, an offset of
    // -250 becomes 750.
    if (textureWidth > 0.0f) {
        x = std::fmod(x, textureWidth);
        if (x < 0.0f) {
            x += textureWidth;
        }
    }
    if (x + size.width <= textureWidth) {
        return {RenderData{engine::Rect(x, y, size.width, size.height), engine::Vec2::ZERO}};
    }
    // With a picture of 1000, a window of 400 and x at 700, the first piece shows columns 700 to
    // 1000 at 0 and the second shows columns 0 to 100 at 300.
    const float first = textureWidth - x;
    return {
        RenderData{engine::Rect(x, y, first, size.height), engine::Vec2::ZERO},
        RenderData{engine::Rect(0.0f, y, size.width - first, size.height), engine::Vec2(first, 0.0f)},
    };
}

void ScrolledTextureLayer::render(float dt)
{
    (void)dt;
    if (!_texture || !_renderer || !isVisible()) {
        return;
    }
    // One sprite serves for both pieces and is never added to the layer; the reference held here
    // keeps it alive until the drawing ends. All early returns come before the renderer begins, so
    // each begin meets its end.
    engine::RefPtr<engine::Sprite> piece(engine::Sprite::createWithTexture(_texture.get()));
    if (!piece) {
        return;
    }
    piece->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    piece->setBlendFunc(_blendFunc);
    if (_clearFlag) {
        _renderer->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    } else {
        _renderer->begin();
    }
    for (const RenderData& data : createDataForRendering()) {
        piece->setTextureRect(data.textureRect);
        piece->setPosition(data.position);
        piece->visit(_renderer->getRenderer(), engine::AffineTransform::IDENTITY);
    }
    _renderer->end();
}

engine::Texture2D* ScrolledTextureLayer::getRenderedTexture() const
{
    if (!_renderer || _renderer->getSprite() == nullptr) {
        return nullptr;
    }
    return _renderer->getSprite()->getTexture();
}
