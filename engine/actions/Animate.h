#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class Animation;

// Plays an animation on its target: each frame of the animation is handed to the target's
// setSpriteFrame when its time comes (loops times over). Duration = frames x delay x loops.
class Animate : public ActionInterval {
public:
    // Null for a null animation or one without frames.
    static Animate* create(Animation* animation);
    Animate() = default;
    ~Animate() override;
    bool init(Animation* animation);

    Animate* clone() const override;
    // The same frames in reverse order.
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    Animation* getAnimation() const { return _animation; }
    // The index of the frame shown last, or -1 before the first.
    int getCurrentFrameIndex() const { return _currentIndex; }

private:
    Animation* _animation = nullptr;
    int _currentIndex = -1;
};

} // namespace engine
