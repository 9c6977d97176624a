#pragma once

#include "Web/NativeSchemeAction.h"

// "native://lobi": A service this build has no part in: nothing, here or in a host.
class NativeSchemeActionLobi : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionLobi, "lobi")
};
