#pragma once

#include "Core/Scene/KWLayer.h"

#include <string>

namespace engine {
class ControlButton;
}

// The sound test's first screen: SE and BGM open their grids, BACK leads to the test menu.
class TestSoundCategorySelectLayer : public KWLayer {
public:
    static constexpr int kTagSE = 16;
    static constexpr int kTagBGM = 17;
    static constexpr int kTagBack = 18;
    static constexpr int kTestMenuPageId = 15;
    // In the 640-wide design.
    static constexpr float kTitleSize = 36.0f;
    static constexpr float kButtonPitch = 100.0f;

    ENGINE_CREATE_FUNC(TestSoundCategorySelectLayer)

    ~TestSoundCategorySelectLayer() override;

    bool init() override;
    void initSubLayers();
    // A button of that title and tag heard on release; null when it cannot be made.
    engine::ControlButton* createButton(const std::string& title, int tag);
    void buttonOfAction(engine::Ref* sender);

    std::string getDumpClassName() const override { return "TestSoundCategorySelectLayer"; }
};
