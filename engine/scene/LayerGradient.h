#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/LayerColor.h"

#include <string>

namespace engine {

// A colour layer whose fill runs from a start colour to an end colour along a direction vector
// (from the start side towards the end side). The start colour is the node's own colour; each end
// has its own opacity, and the node's opacity stays 255 (it still cascades as any node's).
class LayerGradient : public LayerColor {
public:
    // Opaque black to opaque black, along (0, -1).
    static LayerGradient* create();
    static LayerGradient* create(const Color4B& start, const Color4B& end);
    static LayerGradient* create(const Color4B& start, const Color4B& end, const Vec2& vector);

    bool init() override;
    using LayerColor::initWithColor;
    virtual bool initWithColor(const Color4B& start, const Color4B& end);
    virtual bool initWithColor(const Color4B& start, const Color4B& end, const Vec2& vector);

    void setStartColor(const Color3B& color) { setColor(color); }
    const Color3B& getStartColor() const { return getColor(); }
    void setEndColor(const Color3B& color) { _endColor = color; }
    const Color3B& getEndColor() const { return _endColor; }
    void setStartOpacity(std::uint8_t opacity) { _startOpacity = opacity; }
    std::uint8_t getStartOpacity() const { return _startOpacity; }
    void setEndOpacity(std::uint8_t opacity) { _endOpacity = opacity; }
    std::uint8_t getEndOpacity() const { return _endOpacity; }
    // Kept as given (not normalised).
    void setVector(const Vec2& vector) { _vector = vector; }
    const Vec2& getVector() const { return _vector; }
    // Whether a diagonal vector still reaches full start and end colours in the corners.
    void setCompressedInterpolation(bool compressed) { _compressedInterpolation = compressed; }
    bool isCompressedInterpolation() const { return _compressedInterpolation; }

    std::string getDumpClassName() const override { return "LayerGradient"; }
    // " end=(r,g,b) startOpacity=<a> endOpacity=<a> vector=(x,y)" (the start colour is the node's).
    std::string getDumpExtra() const override;

protected:
    LayerGradient() = default;

private:
    Color3B _endColor = Color3B::BLACK;
    std::uint8_t _startOpacity = 255;
    std::uint8_t _endOpacity = 255;
    Vec2 _vector{0.0f, -1.0f};
    bool _compressedInterpolation = true;
};

} // namespace engine
