#pragma once

#include "Debug/DebugIdSelectScene.h"

#include <string>

// The event-summary picker of the debug build (scene 47): plays the opening of the event of the
// stored id through the event-summary test scene, which comes back here when the opening ends.
// Back opens the test menu.
class DebugEventSummarySelectScene : public DebugIdSelectScene {
public:
    static constexpr const char* kPlayTitle = "イベントOP再生";
    static constexpr int kBackPage = 15;

    ~DebugEventSummarySelectScene() override;

    std::string getDumpClassName() const override { return "DebugEventSummarySelectScene"; }

protected:
    const char* playTitle() const override { return kPlayTitle; }
    int backPageId() const override { return kBackPage; }
    // The event-summary test scene, handed the id (as its decimal text) in place of a server path.
    void play(int id) override;
    DebugSpeakIdEditBoxTest* createIdEditor() const override;
    const char* logTag() const override { return "DebugEventSummarySelectScene"; }
};
