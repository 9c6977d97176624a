#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"

#include <new>

namespace widgettest {

// A sprite showing a picture of the given size, or the rectangle of a larger one: the templates
// gauges make their own sprites of. The texture lives as long as the sprite.
inline engine::Sprite* pictureSprite(int width, int height, const engine::Rect& rect = engine::Rect::ZERO)
{
    auto* texture = new (std::nothrow) engine::Texture2D();
    texture->initWithSize(width, height, engine::Texture2D::PixelFormat::RGBA8888);
    engine::Sprite* sprite = rect.size.width > 0.0f ? engine::Sprite::createWithTexture(texture, rect)
                                                    : engine::Sprite::createWithTexture(texture);
    texture->release();
    return sprite;
}

} // namespace widgettest
