#pragma once

#include "Web/NativeSchemeAction.h"

// "native://se": The web pages' effect volume: the controller in hundredths, applied and kept as the
// volume to restore and as "seVolumeWeb".
class NativeSchemeActionSe : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionSe, "se")

    void execute() override;
};
