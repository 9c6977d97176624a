#pragma once

#include "Web/NativeSchemeAction.h"

// "native://fps": The frame rate in the action segment: the frame interval becomes 1/n s and n is kept
// as "fpsSetting". Only the rates the game runs at (its settings page offers 30 and 60) are taken;
// any other keeps the current interval, so a page cannot make the game crawl or spin.
class NativeSchemeActionFps : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionFps, "fps")

    static constexpr int kSupportedRates[] = {30, 60};
    static bool isSupportedRate(int rate);

    void execute() override;
};
