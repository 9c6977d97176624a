#pragma once

#include "Web/NativeSchemeAction.h"

// "native://relogin": Nothing of its own: the web layer loads its page again with a fresh login blob.
class NativeSchemeActionRelogin : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionRelogin, "relogin")
};
