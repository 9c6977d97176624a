#include "engine/render/NullRenderer.h"

namespace engine {

void NullRenderer::beginFrame()
{
    _drawCount = 0;
    _lastDrawn = nullptr;
    ++_frameCount;
}

void NullRenderer::recordDraw(const Node* node, const AffineTransform&)
{
    ++_drawCount;
    _lastDrawn = node;
}

} // namespace engine
