#pragma once

#include "Web/NativeSchemeAction.h"

// "native://twitter": Nothing of its own: the web layer starts the platform's Twitter login.
class NativeSchemeActionTwitter : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionTwitter, "twitter")
};
