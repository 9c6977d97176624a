/*
 * Defines the listener base's virtual destructor in one source file.
 */
#include "engine/input/EventListener.h"

namespace engine {

EventListener::~EventListener() = default;

} // namespace engine
