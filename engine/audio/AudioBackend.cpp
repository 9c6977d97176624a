/*
 * Anchors AudioBackend's virtual destructor in one translation unit, defaulted out of line.
 */
#include "engine/audio/AudioBackend.h"

namespace engine {

AudioBackend::~AudioBackend() = default;

} // namespace engine
