#pragma once

#include "Core/Scene/KWLayer.h"

#include "engine/layout/AnimationManagerDelegate.h"

#include <string>

namespace engine {
class AnimationManager;
class Event;
class Touch;
} // namespace engine

// The stage's after-battle layout, shown once the battle is won. When its "start" timeline has
// played it waits for a tap, or in an automatic quest retry for a short pause, and then the battle
// goes to its END step, once. A stage without such an effect (or whose layout cannot be read) goes
// there as soon as the layer enters.
class BattleAfterEffectLayer : public KWLayer, public engine::AnimationManagerDelegate {
public:
    static constexpr const char* kEndTask = "endDirection";
    // A vibration the layout asks for is cut to this, so a malformed label cannot hold the device.
    static constexpr long kMaxVibrationMilliseconds = 1000;

    ENGINE_CREATE_FUNC(BattleAfterEffectLayer)

    ~BattleAfterEffectLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void completedAnimationSequenceNamed(const char* name) override;

    void playEffect();
    // Reads and adds the layout, then runs its sound (tag 999) and vibration (tag 1000) labels;
    // false when it cannot be read.
    bool setupCCBEffect(const std::string& path);
    void updateAutoEndDirection(float dt);
    void endDirection();
    void toNextPhase();

    engine::AnimationManager* getAnimationManager() const { return _animationManager; }

    std::string getDumpClassName() const override { return "BattleAfterEffectLayer"; }

private:
    void runLabelActions(engine::Node* root);
    void runEndTask();

    // Whole seconds since the epoch; 0 for none.
    int _lastTapTime = 0;
    int _autoEndSeenTime = 0;
    // Held by the layout's root, which this layer holds as its child.
    engine::AnimationManager* _animationManager = nullptr;
    bool _waitingForEnd = false;
};
