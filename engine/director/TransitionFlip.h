#pragma once

#include "engine/director/TransitionScene.h"

namespace engine {

// The screen turns over like a card: the outgoing scene turns away until it stands edge-on at half
// time, then the incoming scene, on the card's back, turns in. Up-over and down-over turn about
// the horizontal axis, left-over and right-over about the vertical one, and the orientation names
// the edge that comes towards the viewer as the card turns: up over the top edge, down over the
// bottom one, left over the left edge, right over the right one. Nothing is drawn in depth here:
// each scene shows the card's outline (its scale across the axis is the cosine of the turn) and
// getTurnAngle gives the turn a renderer would tilt it by, shown in the tree dump.
class TransitionFlip : public TransitionScene {
public:
    enum class Orientation { LeftOver, RightOver, UpOver, DownOver };

    static TransitionFlip* create(float duration, Scene* scene, Orientation orientation);
    TransitionFlip() = default;
    bool init(float duration, Scene* scene, Orientation orientation);

    Orientation getOrientation() const { return _orientation; }
    // True for up-over and down-over.
    bool isAboutHorizontalAxis() const;
    // Degrees turned so far, from 0 at the start to a half turn at the end, about the x axis (to
    // the right) or the y axis (up) by the right-hand rule, z pointing at the viewer: positive for
    // up-over and left-over, negative for down-over and right-over.
    float getTurnAngle() const { return _turnAngle; }
    std::string getDumpClassName() const override { return "TransitionFlip"; }
    // " turn=<degrees>".
    std::string getDumpExtra() const override;

protected:
    void startTransition() override;

private:
    // Poses both scenes for the progress (0..1) of the turn.
    void turnTo(float progress);

    Orientation _orientation = Orientation::RightOver;
    float _turnAngle = 0.0f;
};

} // namespace engine
