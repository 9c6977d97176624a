#pragma once

#include "Speak/Direction/SpeakScene.h"

// The story player test (scene 41). Its screens are not built yet: for now it is the bare scene frame.
class TestSpeakScene : public SpeakScene {
public:
    ~TestSpeakScene() override;
};
