#pragma once

#include "Core/Scene/KWLayer.h"

#include "engine/layout/AnimationManagerDelegate.h"
#include "engine/layout/MemberVariableAssigner.h"

#include <string>

namespace engine {
class AnimationManager;
class Event;
class Touch;
} // namespace engine

// The stage-clear direction (a PvP win has its own layouts). Once its timeline has played, the
// first tap ends it, or during an automatic quest retry it ends by itself after about two
// seconds; the end leads to the stage's after-battle effect or to the battle's end, once.
class BattleClearLayerForCCB : public KWLayer,
                               public engine::MemberVariableAssigner,
                               public engine::AnimationManagerDelegate {
public:
    static constexpr const char* kLoaderName = "BattleClearLayerForCCB";
    static constexpr const char* kLayoutFile = "ccbi/battle/BattleStageClear.ccbi";
    static constexpr const char* kPvpLayoutFile = "ccbi/battle/BattleWinPVP.ccbi";
    static constexpr const char* kPvpTimeUpLayoutFile = "ccbi/battle/BattleWinTimeUpPVP.ccbi";
    static constexpr const char* kEndTask = "endDirection";
    static constexpr const char* kTapSound = "sounds/web/se/dec.mp3";

    ENGINE_CREATE_FUNC(BattleClearLayerForCCB)

    // The layer read from the layout of the battle's kind; when the file cannot be read (a log
    // line), a layer without picture that is complete at once.
    static BattleClearLayerForCCB* createFromCcbi();

    ~BattleClearLayerForCCB() override;

    // The layer with its one-shot end task.
    bool init() override;
    // Takes every touch while on stage.
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // The layout binds nothing of its own.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // "Default Timeline copy" or "Default Timeline2" completes the direction.
    void completedAnimationSequenceNamed(const char* name) override;

    virtual engine::AnimationManager* getCcbAnimationManager() const { return _animationManager; }
    virtual bool getCompleteFlag() const { return _complete; }

    // Each frame once complete: during an automatic quest retry the direction ends by itself.
    void updateAutoEndDirection(float dt);
    // Leaves for the after-battle effect or the battle's end.
    void endDirection();

    std::string getDumpClassName() const override { return "BattleClearLayerForCCB"; }

private:
    void complete();
    void resetParticleByChildren();

    // Lives on this layer as its component; forgotten once the direction has ended.
    engine::AnimationManager* _animationManager = nullptr;
    bool _complete = false;
    // Whole seconds of the wall clock; 0 for none.
    int _lastTapTime = 0;
    int _autoEndStartTime = 0;
};
