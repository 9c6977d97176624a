#pragma once

#include "Web/NativeSchemeAction.h"

// "native://gl": An advertising service: nothing of its own; the web layer dismisses the busy indicator.
class NativeSchemeActionGlossomAds : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionGlossomAds, "gl")
};
