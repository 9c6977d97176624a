/*
 * Resets the draw record for a new frame and counts it.
 */
#include "engine/render/NullRenderer.h"

namespace engine {

void NullRenderer::beginFrame()
{
    _drawCount = 0;
    _lastDrawn = nullptr;
    ++_frameCount;
}

} // namespace engine
