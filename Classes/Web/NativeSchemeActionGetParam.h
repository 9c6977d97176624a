#pragma once

#include "Web/NativeSchemeAction.h"

// "native://getparam": Nothing of its own: the web layer posts the stored values the link names.
class NativeSchemeActionGetParam : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionGetParam, "getparam")
};
