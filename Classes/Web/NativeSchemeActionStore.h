#pragma once

#include "Web/NativeSchemeAction.h"

// "native://store": Opens the game's own store page, then the title scene (3).
class NativeSchemeActionStore : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionStore, "store")

    void execute() override;
};
