#pragma once

#include "Web/NativeSchemeAction.h"

// "native://questresult": The quest result (scene 11) from the decoded controller.
class NativeSchemeActionQuestResult : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionQuestResult, "questresult")

    void execute() override;
};
