#pragma once

#include "Web/NativeSchemeAction.h"

// "native://exit": Ends the engine's main loop, which closes the app.
class NativeSchemeActionExit : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionExit, "exit")

    void execute() override;
};
