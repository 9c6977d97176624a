#pragma once

#include "Debug/OneLayerTestScene.h"
#include "Debug/TestSoundStressLayer.h"

// The sound stress test (scene 34). The screen stays on while it runs, so a long run is not cut
// short by the phone's sleep.
class TestSoundStressScene : public OneLayerTestScene<TestSoundStressLayer> {
public:
    ~TestSoundStressScene() override;

    bool init() override;
};
