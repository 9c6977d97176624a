#pragma once

#include "Web/NativeSchemeAction.h"

// "native://breakt": The limit-break result (scene 16, type 2) from the decoded controller.
class NativeSchemeActionUnitBreakthrough : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionUnitBreakthrough, "breakt")

    void execute() override;
};
