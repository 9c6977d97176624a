#pragma once

#include "Web/NativeSchemeAction.h"

// "native://deepresult": The deep-quest result (scene 11) from the decoded controller.
class NativeSchemeActionDeepResult : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionDeepResult, "deepresult")

    void execute() override;
};
