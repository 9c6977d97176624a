#pragma once

#include "engine/director/TransitionScene.h"

namespace engine {

// The screen turns over like a card: the outgoing scene turns away edge-on during the first
// half, then the incoming scene turns in. Up-over and down-over turn about the horizontal axis,
// left-over and right-over about the vertical one; the orientation says which way the card turns.
class TransitionFlip : public TransitionScene {
public:
    enum class Orientation { LeftOver, RightOver, UpOver, DownOver };

    static TransitionFlip* create(float duration, Scene* scene, Orientation orientation);
    TransitionFlip() = default;
    bool init(float duration, Scene* scene, Orientation orientation);

    Orientation getOrientation() const { return _orientation; }
    // True for up-over and down-over.
    bool isAboutHorizontalAxis() const;
    std::string getDumpClassName() const override { return "TransitionFlip"; }

protected:
    void startTransition() override;

private:
    Orientation _orientation = Orientation::RightOver;
};

} // namespace engine
