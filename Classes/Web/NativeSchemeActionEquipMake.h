#pragma once

#include "Web/NativeSchemeAction.h"

// "native://make": The equipment make result (scene 15) from the decoded controller.
class NativeSchemeActionEquipMake : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionEquipMake, "make")

    void execute() override;
};
