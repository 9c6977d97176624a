#pragma once

#include "Web/NativeSchemeAction.h"

// "native://getcollabo": Nothing of its own: the web layer asks for the collaboration reward of the app the
// controller names.
class NativeSchemeActionGetCollabo : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionGetCollabo, "getcollabo")
};
