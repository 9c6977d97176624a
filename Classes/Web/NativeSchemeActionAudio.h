#pragma once

#include "Web/NativeSchemeAction.h"

// "native://audio/N/loop": sound number N through the audio manager, without delay (looping when
// the action segment is "loop"; music loops anyway). N = 0 stops sounds instead: "se" the effects,
// "bgm" the music, anything else both.
class NativeSchemeActionAudio : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionAudio, "audio")

    void execute() override;
};
