#pragma once

#include "Web/NativeSchemeAction.h"

// "native://handover": The account take-over with the key in the action segment. Nothing of its own: the web
// layer sends the take-over requests.
class NativeSchemeActionHandover : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionHandover, "handover")
};
