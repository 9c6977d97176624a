#pragma once

#include "Core/Scene/KWLayer.h"
#include "Debug/TestSoundData.h"

#include "engine/base/Geometry.h"
#include "engine/ui/Control.h"

#include <string>
#include <vector>

class TestSoundItem;
class TestSoundScene;

namespace engine {
class LayerColor;
class ScrollView;
} // namespace engine

// A grid of the sound test: four numbered tiles to a row in a vertical scroll view, with the
// effects' pitch, pan and gain sliders and a reset button above it. Entering it silences whatever
// was playing; while it runs it steps the audio manager's queue.
class TestSoundLayer : public KWLayer {
public:
    static constexpr int kPitchSliderTag = 100;
    static constexpr int kPanSliderTag = 101;
    static constexpr int kGainSliderTag = 102;
    static constexpr int kPitchLabelTag = 200;
    static constexpr int kPanLabelTag = 201;
    static constexpr int kGainLabelTag = 202;
    static constexpr int kResetTag = 300;
    static constexpr int kPerRow = 4;
    static constexpr float kTileHeight = 100.0f;
    static constexpr float kTileGap = 10.0f;
    // The height above the grid that the controls take.
    static constexpr float kControlsHeight = 200.0f;
    static constexpr unsigned char kContainerOpacity = 200;

    ENGINE_CREATE_FUNC(TestSoundLayer)

    ~TestSoundLayer() override;

    bool init() override;
    // The grid of the tiles and the controls; nothing for an empty list.
    void setupWithData(const std::vector<TestSoundData>& list);
    // A tile of the data in the rectangle; null when it cannot be made.
    TestSoundItem* createItem(const TestSoundData& data, const engine::Rect& rect);

    void onEnter() override;
    void update(float dt) override;

    void actionOfSlider(engine::Ref* sender, engine::Control::EventType event);
    // The reset button acts as soon as it is pressed.
    void actionOfButton(engine::Ref* sender, engine::Control::EventType event);

    const std::vector<TestSoundItem*>& getItems() const { return _items; }
    engine::ScrollView* getScrollView() const { return _scrollView; }

    std::string getDumpClassName() const override { return "TestSoundLayer"; }

private:
    TestSoundScene* soundScene() const;
    void addControls(float gridHeight);
    void writeLabel(int tag, const char* format, float value);

    std::vector<TestSoundItem*> _items;
    engine::ScrollView* _scrollView = nullptr;
};
