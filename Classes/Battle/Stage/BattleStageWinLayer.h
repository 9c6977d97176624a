#pragma once

#include "Core/Scene/KWLayer.h"

#include "engine/layout/AnimationManagerDelegate.h"

namespace engine {
class AnimationManager;
}

// The wave-win direction between the waves of a stage: its layout plays once, and the step
// machine waits for its completed flag before it goes on to the next wave.
class BattleStageWinLayer : public KWLayer, public engine::AnimationManagerDelegate {
public:
    static constexpr const char* kLoaderName = "BattleStageWinLayer";
    static constexpr const char* kLayoutFile = "ccbi/battle/BattleWin.ccbi";
    static constexpr const char* kTimeline = "Default Timeline";

    ENGINE_CREATE_FUNC(BattleStageWinLayer)

    // The layer read from its layout; when the file cannot be read (a log line), a layer without
    // picture whose direction has completed.
    static BattleStageWinLayer* createFromCcbi();

    ~BattleStageWinLayer() override;

    // Clears the completed flag.
    bool init() override;
    // The end of "Default Timeline" completes the direction.
    void completedAnimationSequenceNamed(const char* name) override;
    virtual engine::AnimationManager* getCcbAnimationManager() const { return _animationManager; }
    virtual bool getCompletedFlag() const { return _completed; }

    std::string getDumpClassName() const override { return "BattleStageWinLayer"; }

private:
    // Lives on this layer as its component.
    engine::AnimationManager* _animationManager = nullptr;
    bool _completed = false;
};
