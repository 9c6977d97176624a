#pragma once

#include "Core/Layout/KWCCBAnimationManagerDelegate.h"

#include "engine/scene/Node.h"

#include <string>

class PvPBRWinMarkNodeDelegate;

namespace engine {
class AnimationManager;
}

// The animated mark on the better side of one row of the PvP start page. Its sound plays as it
// enters; its delegate hears when its "start" has ended.
class PvPBRWinMarkNode : public engine::Node, public KWCCBAnimationManagerDelegate {
public:
    static constexpr const char* kLoaderName = "PvPBRWinMarkNode";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/PvPBRWinMarkNode.ccbi";
    static constexpr int kSoundMappingNo = 504;

    ENGINE_CREATE_FUNC(PvPBRWinMarkNode)

    ~PvPBRWinMarkNode() override;

    // The mark read from its layout; null (with a log line) when the file cannot be read.
    static PvPBRWinMarkNode* createFromCcbi();

    // Its own "start" has ended: the delegate hears it; the notice then goes up unchanged.
    void completedAnimationSequenceNamed(const char* name) override;
    void completedAnimationSequenceNamed(const char* name, engine::Node* node) override;

    // Not owned.
    virtual PvPBRWinMarkNodeDelegate* getDelegate() const { return _delegate; }
    virtual void setDelegate(PvPBRWinMarkNodeDelegate* delegate) { _delegate = delegate; }

    // The base entry, then the mark's sound, played once.
    void onEnter() override;
    // Lets go of the animation manager's notices and forgets the delegate.
    void onExit() override;

    engine::AnimationManager* getAnimationManager() const { return _animationManager; }

    std::string getDumpClassName() const override { return "PvPBRWinMarkNode"; }

private:
    void detachAnimationManager();

    engine::AnimationManager* _animationManager = nullptr;
    PvPBRWinMarkNodeDelegate* _delegate = nullptr;
};
