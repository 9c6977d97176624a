#pragma once

#include "Web/NativeSchemeAction.h"

// "native://bgm": The web pages' music volume: the controller in hundredths, applied and kept as the
// volume to restore and as "bgmVolumeWeb". Music starts again above 0 and stops at 0 or below.
class NativeSchemeActionBgm : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionBgm, "bgm")

    void execute() override;
};
