#pragma once

#include "Battle/Action/BattleLayerEffect.h"

#include "engine/layout/AnimationManagerDelegate.h"

#include <string>

namespace engine {
class AnimationManager;
class Dictionary;
class LayerLoader;
} // namespace engine

// A battle effect drawn in the scene-layout tool. The layout's root (an object of the subclass's
// own class, made by that class's loader) stays hidden and paused until the effect plays; then it
// shows, starts the execute timeline and the effect finishes after its duration. A missing file or
// a root of another class gives an effect that finishes at once.
class BattleCCBEffect : public BattleLayerEffect, public engine::AnimationManagerDelegate {
public:
    ENGINE_CREATE_FUNC(BattleCCBEffect)

    ~BattleCCBEffect() override;

    bool init() override;
    // The base keys, then the layout of the file path, read through the layout cache.
    void setup(engine::Dictionary* data) override;
    void execute(engine::Node* node) override;
    void play(engine::Node* node) override;
    void finish() override;

    // No action here; subclasses that react to their timelines override it.
    void completedAnimationSequenceNamed(const char* name) override;
    // A name the layout does not have is ignored.
    virtual void runAnimationForTimeLine(const std::string& name);
    virtual bool isExistTimeLine(const std::string& name);
    // Reads the layout with `loader` registered under the root class name for the read only;
    // nothing without a class name or a loader.
    virtual void setup(engine::Dictionary* data, engine::LayerLoader* loader);
    virtual const std::string& getRootLayerCustomClass() { return _rootLayerCustomClass; }
    virtual void setRootLayerCustomClass(const std::string& name) { _rootLayerCustomClass = name; }
    virtual engine::AnimationManager* getCCBAnimationManager() { return _animationManager; }
    virtual const std::string& getExecuteTimeLine() { return _executeTimeLine; }

    // The layout's root, or null.
    BattleCCBEffect* getCCBLayer() const { return _ccbLayer.get(); }
    // The timeline running now; empty when none is.
    std::string getPlayingTimeLineName() const;

    std::string getDumpClassName() const override { return "BattleCCBEffect"; }

protected:
    // The width of the stage the layouts are drawn for: a mirrored stage layout stands at its right.
    static constexpr float kStageWidth = 640.0f;
    // Character numbers above this are enemies.
    static constexpr int kLastUnitNumber = 10;

    // The number under the key, 0 when the data or the key is missing.
    static int characterNumberOf(engine::Dictionary* data, const std::string& key);
    void releaseCCBLayer();
    // A stage-wide layout for an enemy executor is mirrored and shifted to the stage's right edge
    // (with auto-reverse on).
    void reverseForEnemyExecutor();

    engine::RefPtr<BattleCCBEffect> _ccbLayer;
    std::string _rootLayerCustomClass;
    // Held by the root as its component, so it lives as long as the root does.
    engine::AnimationManager* _animationManager = nullptr;
    std::string _executeTimeLine;
};
