/*
 * Sets up a two-colour fill on top of LayerColor: the start colour goes into the node, while the
 * end colour, both opacities and the direction go into fields here. The shorter create and init
 * forms fill in defaults and meet in the three-argument initWithColor.
 */
#include "engine/scene/LayerGradient.h"

#include "engine/scene/DumpText.h"

#include <new>

namespace engine {

LayerGradient* LayerGradient::create()
{
    return finishCreate(new (std::nothrow) LayerGradient(), [](LayerGradient* l) { return l->init(); });
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end)
{
    return finishCreate(new (std::nothrow) LayerGradient(),
                        [&](LayerGradient* l) { return l->initWithColor(start, end); });
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end, const Vec2& vector)
{
    return finishCreate(new (std::nothrow) LayerGradient(),
                        [&](LayerGradient* l) { return l->initWithColor(start, end, vector); });
}

bool LayerGradient::init()
{
    return initWithColor(Color4B(0, 0, 0, 255), Color4B(0, 0, 0, 255));
}

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end)
{
    return initWithColor(start, end, Vec2(0.0f, -1.0f));
}

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end, const Vec2& vector)
{
    // Alpha is forced to 255 so that the start opacity stays out of the node's own: start (10, 20,
    // 30, 128) gives node colour (10, 20, 30), node opacity 255 and _startOpacity 128.
    if (!LayerColor::initWithColor(Color4B(start.r, start.g, start.b, 255))) {
        return false;
    }
    _endColor = Color3B(end);
    _startOpacity = start.a;
    _endOpacity = end.a;
    _vector = vector;
    _compressedInterpolation = true;
    return true;
}

std::string LayerGradient::getDumpExtra() const
{
    // The opacities are 8-bit integers, which std::to_string promotes to int and so prints as
    // digits, not characters.
    return " end=(" + std::to_string(_endColor.r) + "," + std::to_string(_endColor.g) + "," +
           std::to_string(_endColor.b) + ") startOpacity=" + std::to_string(_startOpacity) +
           " endOpacity=" + std::to_string(_endOpacity) + " vector=" + DumpText::pair(_vector.x, _vector.y);
}

} // namespace engine
