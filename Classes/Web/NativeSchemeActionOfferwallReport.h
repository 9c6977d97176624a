#pragma once

#include "Web/NativeSchemeAction.h"

// "native://ofe": The offer wall's report: nothing.
class NativeSchemeActionOfferwallReport : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionOfferwallReport, "ofe")
};
