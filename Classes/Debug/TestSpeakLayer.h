#pragma once

#include "Speak/Direction/SpeakLayer.h"

// The story test scene's player: the story player, except that the end of the story opens the
// story picker again. The end menu's previous and next items still lead to the web scene.
class TestSpeakLayer : public SpeakLayer {
public:
    ENGINE_CREATE_FUNC(TestSpeakLayer)

    ~TestSpeakLayer() override;

    // On a story scene only, and once: stops listening and replaces the running scene with a new
    // story picker.
    void talkEnd() override;

    std::string getDumpClassName() const override { return "TestSpeakLayer"; }

private:
    bool _returned = false;
};
