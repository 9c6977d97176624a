/*
 * Builds layers whose fill colour lives in the node's own colour and opacity and whose filled area
 * is the content size. The create overloads all end in initWithColor, which runs Layer::init
 * first, so a later resize needs only setContentSize.
 */
#include "engine/scene/LayerColor.h"

#include <new>

namespace engine {

LayerColor* LayerColor::create()
{
    return finishCreate(new (std::nothrow) LayerColor(), [](LayerColor* l) { return l->init(); });
}

LayerColor* LayerColor::create(const Color4B& color)
{
    return finishCreate(new (std::nothrow) LayerColor(), [&](LayerColor* l) { return l->initWithColor(color); });
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height)
{
    return finishCreate(new (std::nothrow) LayerColor(),
                        [&](LayerColor* l) { return l->initWithColor(color, width, height); });
}

bool LayerColor::init()
{
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color)
{
    if (!Layer::init()) {
        return false;
    }
    // The four channels are split: (10, 20, 30, 128) gives colour (10, 20, 30) and opacity 128.
    setColor(Color3B(color));
    setOpacity(color.a);
    return true;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height)
{
    if (!initWithColor(color)) {
        return false;
    }
    // Must follow the call above, as Layer::init sets the visible size and would overwrite this
    // one.
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float width)
{
    setContentSize(Size(width, getContentSize().height));
}

void LayerColor::changeHeight(float height)
{
    setContentSize(Size(getContentSize().width, height));
}

void LayerColor::changeWidthAndHeight(float width, float height)
{
    setContentSize(Size(width, height));
}

} // namespace engine
