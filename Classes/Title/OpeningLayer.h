#pragma once

#include "Core/Scene/KWLayer.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"

#include "engine/base/Ref.h"
#include "engine/layout/AnimationManagerDelegate.h"
#include "engine/layout/CallFuncSelectorResolver.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"

#include <string>

namespace engine {
class AnimationManager;
} // namespace engine

// The opening film: the layout's default timeline with the film's music. A tap anywhere shows
// the skip button, the next tap hides it again; the skip button and the layout's own "next"
// control are the only ways out, back to the web scene. Keys do nothing while it plays.
class OpeningLayer : public KWLayer,
                     public engine::SelectorResolver,
                     public engine::CallFuncSelectorResolver,
                     public engine::MemberVariableAssigner,
                     public engine::AnimationManagerDelegate,
                     public KeyEventHandleLayerObserver {
public:
    static constexpr const char* kLoaderName = "OpeningLayer";
    static constexpr const char* kLayoutFile = "ccbi/op/OpeningLayer.ccbi";
    static constexpr const char* kSkipButtonName = "ccbSkipButton";
    static constexpr const char* kFilmTimeline = "Default Timeline";
    static constexpr int kFilmMusicMappingNo = 9;
    static constexpr int kSecondMusicMappingNo = 4;
    static constexpr float kSkipFadeSeconds = 0.3f;

    ENGINE_CREATE_FUNC(OpeningLayer)

    // The film read from its layout file with the skip button hidden; null (with a log line)
    // without the file.
    static OpeningLayer* createFromCCBI();

    OpeningLayer() = default;
    ~OpeningLayer() override;

    // The layer, then the film's music.
    bool init() override;
    // Takes the keys and the taps and dismisses the busy indicator.
    void onEnter() override;
    // Lets go of the animation manager, the keys and the taps.
    void onExit() override;

    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "onPressButtonToNext" and "onPressToSkip".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // "changeBgm".
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& selectorName) override;
    // "ccbSkipButton", which must be a control button.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // The film's end lets the screen go off.
    void completedAnimationSequenceNamed(const char* name) override;
    void completedAnimationSequenceNamed(const char* name, engine::Node* node);

    // Every key, the back key included, is ignored.
    void keyClick(int key) override;

    // Leaves the film for the web scene with the page the link carried.
    void onPressButtonToNext(engine::Ref* sender, engine::Control::EventType event);
    void onPressToSkip(engine::Ref* sender, engine::Control::EventType event);
    // The film's second music.
    void changeBgm(engine::Node* node);

    void initSkipButton();
    bool isEnableSkipButton() const;
    void hiddenSkipButton();
    void visibleSkipButton();
    // Hides a shown skip button, shows a hidden one.
    void toggleSkipButton();

    engine::ControlButton* getCCCBSkipButton() const { return _skipButton.get(); }
    engine::AnimationManager* getAnimationManager() const { return _animationManager; }

    std::string getDumpClassName() const override { return "OpeningLayer"; }

private:
    static void playMusic(int mappingNo);

    engine::RefPtr<engine::ControlButton> _skipButton;
    engine::AnimationManager* _animationManager = nullptr;
    bool _keysTaken = false;
    bool _leaving = false;
};
