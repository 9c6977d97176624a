#pragma once

#include "Web/NativeSchemeAction.h"

// "native://of": An offer wall this build has no part in: nothing.
class NativeSchemeActionOfferwall : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionOfferwall, "of")
};
