/*
 * Defines the destructor that lets implementations be deleted through this interface.
 */
#include "engine/java/FrameActivityJava.h"

namespace engine {

FrameActivityJava::~FrameActivityJava() = default;

} // namespace engine
