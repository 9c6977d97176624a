#pragma once

#include "Web/NativeSchemeAction.h"

// "native://pudding": The equipment refine result (scene 14) from the decoded controller.
class NativeSchemeActionPudding : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionPudding, "pudding")

    void execute() override;
};
