#pragma once

#include "Web/NativeSchemeAction.h"

// "native://audio/N/loop": sound number N through the audio manager, without delay (looping when
// the third part is "loop"; music loops anyway). N = 0 stops sounds instead: "se" the effects,
// "bgm" the music, anything else both.
class NativeSchemeActionAudio : public NativeSchemeAction {
public:
    static constexpr const char* kName = "audio";

    ENGINE_CREATE_FUNC(NativeSchemeActionAudio)

    void execute() override;
    std::string getName() const override { return kName; }
};
