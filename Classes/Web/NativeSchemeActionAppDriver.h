#pragma once

#include "Web/NativeSchemeAction.h"

// "native://of2": An advertising service: nothing of its own; the web layer dismisses the busy indicator.
class NativeSchemeActionAppDriver : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionAppDriver, "of2")
};
