#pragma once

#include "Web/NativeSchemeAction.h"

// "native://top": The title scene (3); the web layer dismisses the busy indicator.
class NativeSchemeActionTop : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionTop, "top")

    void execute() override;
};
