#pragma once

#include "Web/NativeSchemeAction.h"

// "native://tutobattle": The tutorial battle start. Nothing of its own: the web layer sends "battle/tutobattle".
class NativeSchemeActionTutoBattle : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionTutoBattle, "tutobattle")
};
