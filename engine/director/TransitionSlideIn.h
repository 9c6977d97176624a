#pragma once

#include "engine/director/TransitionScene.h"

namespace engine {

// The incoming scene slides in from one side of the screen and pushes the outgoing one out the
// other side, both moving at an even speed.
class TransitionSlideIn : public TransitionScene {
public:
    // The side the incoming scene comes from.
    enum class Side { Left, Right, Top, Bottom };

    static TransitionSlideIn* create(float duration, Scene* scene, Side side);
    TransitionSlideIn() = default;
    bool init(float duration, Scene* scene, Side side);

    Side getSide() const { return _side; }
    std::string getDumpClassName() const override { return "TransitionSlideIn"; }

protected:
    void startTransition() override;

private:
    Side _side = Side::Left;
};

} // namespace engine
