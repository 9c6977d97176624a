/*
 * Gives the layer a single translucent grey fill as its placeholder content.
 */
#include "Core/Scene/FooterLayer.h"

#include "engine/base/Color.h"
#include "engine/scene/LayerColor.h"

bool FooterLayer::init()
{
    return engine::Layer::init();
}

// The fill copies the content size now, so the layer must have its final size before this call.
void FooterLayer::setupDemo()
{
    const engine::Size& size = getContentSize();
    engine::LayerColor* fill = engine::LayerColor::create(engine::Color4B(150, 150, 150, 150), size.width, size.height);
    if (fill == nullptr) {
        return;
    }
    fill->setPosition(0.0f, 0.0f);
    addChild(fill);
}
