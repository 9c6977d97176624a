#pragma once

#include "Web/NativeSchemeAction.h"

// "native://noah": An advertising service: nothing of its own; the web layer dismisses the busy indicator.
class NativeSchemeActionNoahPass : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionNoahPass, "noah")
};
