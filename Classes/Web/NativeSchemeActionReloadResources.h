#pragma once

#include "Web/NativeSchemeAction.h"

// "native://reload_res": The title scene (3), which checks the resources again.
class NativeSchemeActionReloadResources : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionReloadResources, "reload_res")

    void execute() override;
};
