#pragma once

#include "Core/Scene/KWLayer.h"

#include "engine/ui/Control.h"

#include <string>
#include <vector>

namespace engine {
class ControlButton;
class Ref;
} // namespace engine

// The screen of the sound stress test: random sound effects on a timer, flashing sprites on the
// same timer, and a file read over and over each second to load the processor, each adjustable
// while it runs.
class TestSoundStressLayer : public KWLayer {
public:
    static constexpr int kPlayButtonTag = 1;
    static constexpr int kPlayCountSliderTag = 2;
    static constexpr int kPlayCountCaptionTag = 3;
    static constexpr int kIntervalSliderTag = 4;
    static constexpr int kIntervalCaptionTag = 5;
    static constexpr int kCpuStressValueTag = 6;
    static constexpr int kCpuStressUpTag = 7;
    static constexpr int kCpuStressDownTag = 8;
    static constexpr int kCpuStressStep = 10;
    static constexpr float kCpuStressInterval = 1.0f;
    static constexpr const char* kStressFile = "images/common/bg.jpg";
    static constexpr const char* kSpriteFile = "images/effect/command_square/circle301.png";
    static constexpr const char* kPlayCaption = "再生する";
    static constexpr const char* kStopCaption = "停止する";

    ENGINE_CREATE_FUNC(TestSoundStressLayer)

    ~TestSoundStressLayer() override;

    // The effect list, then the screen and the processor load's tick.
    bool init() override;

    // The sound effects of the sound mapping ("/se/" files that exist), by ascending key.
    void loadSeList();
    const std::vector<std::string>& getSeList() const { return _seList; }

    // Playback on when off, off when on.
    void touchUpPlayButton(engine::Ref* sender, engine::Control::EventType event);
    void startPlayback();
    void stopPlayback();
    bool isPlaying() const;

    void valueChangedPlayCount(engine::Ref* sender, engine::Control::EventType event);
    // A running playback starts again at the new interval.
    void valueChangedInterval(engine::Ref* sender, engine::Control::EventType event);
    // Ten loads a second more or less, never below none.
    void touchUpCpuStressUp(engine::Ref* sender, engine::Control::EventType event);
    void touchUpCpuStressDown(engine::Ref* sender, engine::Control::EventType event);
    // Debug page 15.
    void touchUpBackButton(engine::Ref* sender, engine::Control::EventType event);

    // The ticks.
    void tickSound(float dt);
    void tickSprite(float dt);
    void tickCpuStress(float dt);

    int getPlayCount() const { return _playCount; }
    float getInterval() const { return _interval; }
    int getCpuStress() const { return _cpuStress; }

    std::string getDumpClassName() const override { return "TestSoundStressLayer"; }

private:
    void addPlayCountSlider();
    void addIntervalSlider();
    void addCpuStress();
    void changeCpuStress(int by);
    void updateCaptions();
    engine::ControlButton* makeButton(const char* title, int tag, float fontSize, const engine::Vec2& position,
                                      engine::Control::SEL_ControlHandler action);

    int _playCount = 2;
    float _interval = 0.5f;
    int _cpuStress = 0;
    std::vector<std::string> _seList;
};
