/*
 * Gives the layer a single translucent grey fill as its placeholder content.
 */
#include "Core/Scene/HeaderLayer.h"

#include "engine/base/Color.h"
#include "engine/scene/LayerColor.h"

bool HeaderLayer::init()
{
    return engine::Layer::init();
}

// The fill takes the current content size and does not follow a later resize, so place the layer
// first.
void HeaderLayer::setupDemo()
{
    const engine::Size& size = getContentSize();
    engine::LayerColor* fill = engine::LayerColor::create(engine::Color4B(100, 100, 100, 200), size.width, size.height);
    if (fill == nullptr) {
        return;
    }
    fill->setPosition(0.0f, 0.0f);
    fill->setScale(1.0f);
    addChild(fill);
}
