#pragma once

#include "Process/OrderProcessor.h"

// Loads the skeletal-animation data of the battle's characters into the motion resources, one
// character per step so the loading screen keeps moving. Its keys are master ids; a master id met
// before is found in the cache and costs nothing.
class MotionResourceInitializer : public OrderProcessor {
public:
    ENGINE_CREATE_FUNC(MotionResourceInitializer)
    ~MotionResourceInitializer() override;

    // Also empties the motion resources' skeleton cache, so the battle loads only its own.
    bool init() override;
    // Without a motion-resources set the key stays waiting, and with it the phase.
    void execute() override;
};
