#pragma once

#include "Web/NativeSchemeAction.h"

// "native://push3": Keeps under "push3" whether the controller differs from "0".
class NativeSchemeActionPush3 : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionPush3, "push3")

    void execute() override;
};
