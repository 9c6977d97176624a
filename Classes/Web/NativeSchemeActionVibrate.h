#pragma once

#include "Web/NativeSchemeAction.h"

// "native://vib": Vibrates the device for the controller's milliseconds, when that is 1 or more.
class NativeSchemeActionVibrate : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionVibrate, "vib")

    void execute() override;
};
