#pragma once

#include "Core/Scene/KWScene.h"

// The logo (scene 49): the company logo on white until more than two seconds of frame time have
// passed, then a white fade into the notice.
class LogoScene : public KWScene {
public:
    static constexpr float SHOW_SECONDS = 2.0f;

    ~LogoScene() override;

    // The scene base's init, then the white layer and the logo at 0.3 of its size, centred.
    bool init() override;
    // Starts the per-frame update.
    void onEnter() override;
    void update(float dt) override;

    double getElapsed() const { return _elapsed; }

private:
    // Summed in double: a float sum of 1/60 s steps drifts off the frame it should end in.
    double _elapsed = 0.0;
};
