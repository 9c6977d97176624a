#pragma once

#include "Speak/Direction/SpeakScene.h"

// The story player test (scene 41): the story scene on the path the story picker set, played by
// the test player, whose end returns to the picker instead of the script's result URL.
class TestSpeakScene : public SpeakScene {
public:
    ~TestSpeakScene() override;

    std::string getDumpClassName() const override { return "TestSpeakScene"; }

protected:
    // The test player in place of the story player.
    KWLayer* createContentsLayer() override;
    const char* logTag() const override { return "TestSpeakScene"; }
};
