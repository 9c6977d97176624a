#pragma once

#include "Web/NativeSchemeAction.h"

// "native://fps": The frame rate in the action segment: the frame interval becomes 1/n s and n is kept
// as "fpsSetting". A rate below 1 keeps the current interval.
class NativeSchemeActionFps : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionFps, "fps")

    void execute() override;
};
