#pragma once

#include "Web/NativeSchemeAction.h"

// "native://setvib": Keeps under "vibrateFlg" whether the controller, as a number, is above 0.
class NativeSchemeActionSetVibrate : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionSetVibrate, "setvib")

    void execute() override;
};
