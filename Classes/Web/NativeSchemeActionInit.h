#pragma once

#include "Web/NativeSchemeAction.h"

// "native://init": Resets the user data: volumes, push flags, versions, credentials, tutorial and
// review flags, the web view's cookies and the battle files; then the title scene (3).
class NativeSchemeActionInit : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionInit, "init")

    void execute() override;
};
