#pragma once

#include "Debug/DebugIdSelectScene.h"

#include <string>

// The story picker of the debug build (scene 40): plays the story of the stored id through the
// story test scene, which comes back here when the story ends. Back opens the scenario menu.
class DebugSpeakSelectScene : public DebugIdSelectScene {
public:
    static constexpr const char* kPlayTitle = "シナリオ再生";
    static constexpr int kBackPage = 24;

    ~DebugSpeakSelectScene() override;

    // The server path of the story of the id.
    static std::string storyPathOf(int id);

    std::string getDumpClassName() const override { return "DebugSpeakSelectScene"; }

protected:
    const char* playTitle() const override { return kPlayTitle; }
    int backPageId() const override { return kBackPage; }
    // The story test scene on the story's path.
    void play(int id) override;
    DebugSpeakIdEditBoxTest* createIdEditor() const override;
    const char* logTag() const override { return "DebugSpeakSelectScene"; }
};
