#pragma once

#include "Web/NativeSchemeAction.h"

// "native://eventop": The event summary (scene 20) from the decoded controller.
class NativeSchemeActionEventOpening : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionEventOpening, "eventop")

    void execute() override;
};
