#pragma once

#include "Web/NativeSchemeAction.h"

// "native://push1": Keeps under "push1" whether the controller differs from "0".
class NativeSchemeActionPush1 : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionPush1, "push1")

    void execute() override;
};
