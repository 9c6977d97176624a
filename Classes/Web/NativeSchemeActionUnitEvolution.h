#pragma once

#include "Web/NativeSchemeAction.h"

// "native://evo": The evolution result (scene 17) from the decoded controller.
class NativeSchemeActionUnitEvolution : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionUnitEvolution, "evo")

    void execute() override;
};
