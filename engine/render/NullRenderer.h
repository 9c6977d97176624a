#pragma once

#include "engine/base/Geometry.h"

#include <cstddef>

namespace engine {

class Node;

// The renderer of the headless engine: it draws nothing, but the frame loop visits the running
// scene through it every frame exactly as a real renderer would be fed, so visit() and draw()
// overrides run and tests can count what would have been drawn.
class NullRenderer {
public:
    NullRenderer() = default;

    void beginFrame();
    // Called by Node::draw for every visible node, in draw order.
    void recordDraw(const Node* node, const AffineTransform&)
    {
        ++_drawCount;
        _lastDrawn = node;
    }

    // Draws of the frame being visited (or of the last frame, once it is over).
    std::size_t getDrawCount() const { return _drawCount; }
    std::size_t getFrameCount() const { return _frameCount; }
    // The last node recorded in the frame: the one drawn on top.
    const Node* getLastDrawn() const { return _lastDrawn; }

private:
    std::size_t _drawCount = 0;
    std::size_t _frameCount = 0;
    const Node* _lastDrawn = nullptr;
};

} // namespace engine
