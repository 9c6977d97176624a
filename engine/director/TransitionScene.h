#pragma once

#include "engine/scene/Scene.h"

namespace engine {

// A scene that stands in for the incoming scene while it comes in. When it starts (its onEnter at
// the director's switch point) the incoming scene enters, the outgoing one (the scene that was
// running) is told its exit has begun, and touches are switched off. After the duration the
// transition asks the director to replace it with the incoming scene; at that switch the outgoing
// scene exits (and is cleaned up unless the transition was pushed), touches come back and the
// incoming scene hears onEnterTransitionDidFinish. Both scenes keep running their actions
// meanwhile. The plain transition only waits; the kinds move, fade or flip the two scenes.
class TransitionScene : public Scene {
public:
    // Null for a null scene or a negative duration.
    static TransitionScene* create(float duration, Scene* scene);
    TransitionScene() = default;
    ~TransitionScene() override;
    bool initWithDuration(float duration, Scene* scene);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void draw(NullRenderer& renderer, const AffineTransform& nodeToWorld) override;

    // Ends the transition at once: puts both scenes back to rest and hands over to the incoming
    // scene. Called by the transition's own timer; calling it again does nothing.
    void finish();

    Scene* getInScene() const { return _inScene; }
    Scene* getOutScene() const { return _outScene; }
    float getDuration() const { return _duration; }
    std::string getDumpClassName() const override { return "TransitionScene"; }

protected:
    // Starts the kind's own effect on the two scenes; called from onEnter.
    virtual void startTransition() {}
    // Which scene is drawn above the other while the transition runs.
    virtual bool isInSceneOnTop() const { return true; }

    Scene* _inScene = nullptr;
    Scene* _outScene = nullptr;
    float _duration = 0.0f;

private:
    static void resetScene(Scene* scene);

    bool _entered = false;
    bool _finished = false;
};

} // namespace engine
