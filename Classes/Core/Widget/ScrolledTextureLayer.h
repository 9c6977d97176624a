#pragma once

#include "Core/Widget/ScrolledBaseLayer.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/RenderTexture.h"

#include <string>
#include <vector>

// A window onto one picture that scrolls sideways without end (the battle's flowing gauge fill):
// each step draws the visible part of the picture into a render texture, in one piece or, where
// the window runs over the picture's edge, in two (the end of the picture, then its start).
//
// The window is the layer's content size: the picture's size after setup, another size through
// setRenderSize. The offset says which column of the picture stands at the window's left edge; it
// loops, so a positive speed (offset growing) starts again at 0 past the picture's width and a
// speed of 0 or below (offset falling) jumps to width - window width past -window width.
class ScrolledTextureLayer : public ScrolledBaseLayer {
public:
    // The render texture's pixels: 8-bit RGBA with a 16-bit depth buffer (GL_DEPTH_COMPONENT16).
    static constexpr engine::Texture2D::PixelFormat kRenderFormat = engine::Texture2D::PixelFormat::RGBA8888;
    static constexpr unsigned int kDepthStencilFormat = 33189;

    // One piece of a drawing: the part of the picture (texture space, as a sprite's texture rect)
    // and where in the window it goes.
    struct RenderData {
        engine::Rect textureRect;
        engine::Vec2 position;
    };

    ENGINE_CREATE_FUNC(ScrolledTextureLayer)

    ScrolledTextureLayer() = default;

    // The base's setup, then a render texture of the picture's size, the offset back to 0, the
    // scroll stopped and one drawing; the owner starts the scroll. False when the picture does not
    // load or the render texture cannot be made (nothing would ever show).
    bool setup(const std::string& imagePath, float speed) override;
    // The content size becomes the texture's size.
    void setTexture(engine::Texture2D* texture) override;
    // The base's step; when it goes on, a drawing, then the offset moves.
    bool scroll(float dt) override;
    // Moves the offset and loops it (see the class comment).
    void updateScrollOffset(float dt) override;
    virtual engine::RenderTexture* getRenderer() const { return _renderer.get(); }

    // Replaces the render texture by a new one of the content size, at (0, 0), as a child. False,
    // with a log line, when it cannot be made; the layer then has none.
    bool initRenderer();
    // The window's size: the content size and the render texture's content size.
    void setRenderSize(const engine::Size& size);
    // Draws the pieces into the render texture; nothing without texture or render texture, or
    // while the layer is hidden.
    void render(float dt);
    // The pieces for the offset now, left to right.
    std::vector<RenderData> createDataForRendering() const;
    // The texture the render texture's sprite shows; null without render texture.
    engine::Texture2D* getRenderedTexture() const;
    // Whether each drawing starts from transparent black (true from the start) or over the last.
    void setClearFlag(bool clear) { _clearFlag = clear; }
    bool isClear() const { return _clearFlag; }

    std::string getDumpClassName() const override { return "ScrolledTextureLayer"; }

private:
    bool _clearFlag = true;
    engine::RefPtr<engine::RenderTexture> _renderer;
};
