#pragma once

#include "Web/NativeSchemeAction.h"

// "native://browser": Opens the decoded controller in the system browser; only http and https URLs.
class NativeSchemeActionBrowser : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionBrowser, "browser")

    void execute() override;
};
