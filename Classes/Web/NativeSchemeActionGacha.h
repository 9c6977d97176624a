#pragma once

#include "Web/NativeSchemeAction.h"

// "native://gacha": The gacha draw (scene 12) from the decoded controller.
class NativeSchemeActionGacha : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionGacha, "gacha")

    void execute() override;
};
