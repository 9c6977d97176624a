/*
 * Turns the frame request into a recorded call whose two sizes are kept as text, viewport height
 * first.
 */
#include "engine/java/HeadlessFrameActivityJava.h"

namespace engine {

HeadlessFrameActivityJava::HeadlessFrameActivityJava() : JavaCallRecorder(std::string(kClassName), {"sScreenFrame"})
{
}

bool HeadlessFrameActivityJava::sScreenFrame(float viewportHeight, float sideWidth)
{
    return call("sScreenFrame", {text(viewportHeight), text(sideWidth)});
}

} // namespace engine
