#pragma once

#include "engine/base/Color.h"
#include "engine/scene/BlendFunc.h"
#include "engine/scene/Layer.h"

#include <string>

namespace engine {

// A layer filled with one colour: the node's colour and opacity are the fill's, its content size
// the filled area (the layer's full-screen size unless given).
class LayerColor : public Layer {
public:
    // Transparent black.
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    std::string getDumpClassName() const override { return "LayerColor"; }

protected:
    LayerColor() = default;

private:
    BlendFunc _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

} // namespace engine
