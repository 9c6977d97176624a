#pragma once

#include "Web/NativeSchemeAction.h"

// "native://bm": The beginner missions (scene 19) from the decoded controller.
class NativeSchemeActionBeginnerMission : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionBeginnerMission, "bm")

    void execute() override;
};
