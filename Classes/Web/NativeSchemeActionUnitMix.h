#pragma once

#include "Web/NativeSchemeAction.h"

// "native://mix": The mix result (scene 16, type 1) from the decoded controller.
class NativeSchemeActionUnitMix : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionUnitMix, "mix")

    void execute() override;
};
