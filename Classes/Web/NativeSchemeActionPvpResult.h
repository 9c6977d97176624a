#pragma once

#include "Web/NativeSchemeAction.h"

// "native://pvpresult": The PvP result (scene 11) from the decoded controller.
class NativeSchemeActionPvpResult : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionPvpResult, "pvpresult")

    void execute() override;
};
