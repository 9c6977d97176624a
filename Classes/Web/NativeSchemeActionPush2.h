#pragma once

#include "Web/NativeSchemeAction.h"

// "native://push2": Keeps under "push2" whether the controller differs from "0".
class NativeSchemeActionPush2 : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionPush2, "push2")

    void execute() override;
};
