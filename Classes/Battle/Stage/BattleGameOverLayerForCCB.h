#pragma once

#include "Core/Scene/KWLayer.h"

#include "engine/layout/AnimationManagerDelegate.h"

#include <string>

namespace engine {
class AnimationManager;
class Event;
class Touch;
} // namespace engine

// The defeat direction (a lost PvP battle has its own layouts). It takes every touch; once its
// timeline has played, the first tap ends the battle, once.
class BattleGameOverLayerForCCB : public KWLayer, public engine::AnimationManagerDelegate {
public:
    static constexpr const char* kLoaderName = "BattleGameOverLayerForCCB";
    static constexpr const char* kLayoutFile = "ccbi/battle/BattleGameover.ccbi";
    static constexpr const char* kPvpLayoutFile = "ccbi/battle/BattleLosePVP.ccbi";
    static constexpr const char* kPvpTimeUpLayoutFile = "ccbi/battle/BattleLoseTimeUpPVP.ccbi";
    static constexpr const char* kTapSound = "sounds/web/se/dec.mp3";

    ENGINE_CREATE_FUNC(BattleGameOverLayerForCCB)

    // The layer read from the layout of the battle's kind; when the file cannot be read (a log
    // line), a layer without picture that is complete at once.
    static BattleGameOverLayerForCCB* createFromCcbi();

    ~BattleGameOverLayerForCCB() override;

    bool init() override;
    // Takes every touch while on stage.
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // The first tap after completion: the action items and queued sounds go, the battle ends.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // "Default Timeline" or "Default Timeline2" completes the direction.
    void completedAnimationSequenceNamed(const char* name) override;

    virtual engine::AnimationManager* getCcbAnimationManager() const { return _animationManager; }
    virtual bool getCompleteFlag() const { return _complete; }

    std::string getDumpClassName() const override { return "BattleGameOverLayerForCCB"; }

private:
    // Lives on this layer as its component; forgotten once the tap has ended the battle.
    engine::AnimationManager* _animationManager = nullptr;
    bool _complete = false;
    // Whole seconds of the wall clock; 0 for none.
    int _tapTime = 0;
};
