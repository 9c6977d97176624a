#pragma once

#include "engine/director/TransitionScene.h"

namespace engine {

// The outgoing scene, drawn above the incoming one, switches off tile by tile in random order
// until the incoming scene shows through everywhere.
class TransitionTurnOffTiles : public TransitionScene {
public:
    static TransitionTurnOffTiles* create(float duration, Scene* scene);
    TransitionTurnOffTiles() = default;
    bool init(float duration, Scene* scene) { return initWithDuration(duration, scene); }

    std::string getDumpClassName() const override { return "TransitionTurnOffTiles"; }

protected:
    void startTransition() override;
    bool isInSceneOnTop() const override { return false; }
};

} // namespace engine
