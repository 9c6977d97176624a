#pragma once

#include "Web/NativeSchemeAction.h"

// "native://op": The opening (scene 10), with the decoded controller as the page it returns to.
class NativeSchemeActionOpening : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionOpening, "op")

    void execute() override;
};
