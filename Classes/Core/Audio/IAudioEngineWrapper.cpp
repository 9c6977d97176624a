/*
 * Defines the interface's virtual destructor, so back ends can be deleted through it.
 */
#include "Core/Audio/IAudioEngineWrapper.h"

IAudioEngineWrapper::~IAudioEngineWrapper() = default;
