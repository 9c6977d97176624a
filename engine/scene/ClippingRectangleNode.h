#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

// Shows its children only inside a rectangle of its own space (a scissor box), while clipping is
// enabled (from the start).
class ClippingRectangleNode : public Node {
public:
    static ClippingRectangleNode* create();
    static ClippingRectangleNode* create(const Rect& clippingRegion);

    bool init() override;

    const Rect& getClippingRegion() const { return _clippingRegion; }
    void setClippingRegion(const Rect& clippingRegion) { _clippingRegion = clippingRegion; }
    bool isClippingEnabled() const { return _clippingEnabled; }
    void setClippingEnabled(bool enabled) { _clippingEnabled = enabled; }

    std::string getDumpClassName() const override { return "ClippingRectangleNode"; }
    // " clip=(x,y,w,h)" while clipping is enabled, " clip=off" otherwise.
    std::string getDumpExtra() const override;

protected:
    ClippingRectangleNode() = default;

private:
    Rect _clippingRegion;
    bool _clippingEnabled = true;
};

} // namespace engine
