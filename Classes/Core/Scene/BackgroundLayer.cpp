/*
 * Fills a layer with one centred picture or one gradient, each added as a child sized or placed
 * from the layer's content size at the time of the call.
 */
#include "Core/Scene/BackgroundLayer.h"

#include "Resource/ResourcesManager.h"

#include "engine/base/Color.h"
#include "engine/base/ValueObjects.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/Sprite.h"

bool BackgroundLayer::init()
{
    return engine::Layer::init();
}

// The content size must be set first: at 640 x 960 the picture's position is (320, 480), and a
// later resize does not move it.
void BackgroundLayer::setupDefault()
{
    engine::String* path = ResourcesManager::makeFileUrl("images/common", "bg.jpg");
    if (path == nullptr) {
        return;
    }
    engine::Sprite* sprite = engine::Sprite::create(path->getCString());
    if (sprite == nullptr) {
        return;
    }
    const engine::Size& size = getContentSize();
    sprite->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(sprite);
}

void BackgroundLayer::setupDemo()
{
    engine::LayerGradient* fill = engine::LayerGradient::create(
        engine::Color4B(76, 76, 76, 255), engine::Color4B(10, 10, 10, 255), engine::Vec2(1.0f, 1.0f));
    if (fill == nullptr) {
        return;
    }
    fill->setContentSize(getContentSize());
    fill->setPosition(0.0f, 0.0f);
    addChild(fill);
}
