#pragma once

#include "Core/Layout/KWCCBAnimationManagerDelegate.h"
#include "Core/Scene/KWLayer.h"

#include <string>

namespace engine {
class AnimationManager;
class Node;
} // namespace engine

// A stage layer of the story whose effects are named timelines of its own layout file. It keeps
// the file's animation manager (which lives on the layer as a component) and is its completion
// delegate; it does nothing with a completion itself but hands it, unchanged, to the nearest
// ancestor that is a completion delegate, so whoever sequences the stage can hear an effect end.
// The manager loses its delegate when the layer leaves the stage and gets it back when it enters.
class SpeakTimelineLayer : public KWLayer, public KWCCBAnimationManagerDelegate {
public:
    ~SpeakTimelineLayer() override;

    // A timeline of the layer's own layout: the two-argument form with the layer as node.
    void completedAnimationSequenceNamed(const char* name) override;
    void completedAnimationSequenceNamed(const char* name, engine::Node* node) override;

    // Becomes the manager's delegate again: a layer moved to another parent left the stage on the
    // way.
    void onEnter() override;
    void onExit() override;

    // The layout's manager; null for a layer not read from a file.
    engine::AnimationManager* getAnimationManager() const { return _animationManager; }
    // Whether the layout has a timeline of that name.
    bool hasTimeline(const std::string& name) const;
    // Runs the layout's timeline of that name; false, with nothing changed, when it has none.
    bool runTimelineIfPresent(const std::string& name);
    // The same, with a warning under the tag when the layout lacks the timeline: for layers whose
    // files must hold every timeline the scripts can name.
    bool runTimelineOrWarn(const std::string& name, const char* tag);

protected:
    SpeakTimelineLayer() = default;

    // Takes the manager of the layer's own layout and becomes its delegate; called once the file
    // has been read. Nothing when the layer has no manager.
    void keepAnimationManager();

private:
    engine::AnimationManager* _animationManager = nullptr;
};
