#pragma once

#include "Web/NativeSchemeAction.h"

// "native://openapp": Asks the platform to open another app with the decoded controller and action segment.
class NativeSchemeActionOpenApp : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionOpenApp, "openapp")

    void execute() override;
};
