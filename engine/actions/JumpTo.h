#pragma once

#include "engine/actions/JumpBy.h"

namespace engine {

// Hops the target to a position (the distance is fixed when it starts).
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    JumpTo() = default;
    bool init(float duration, const Vec2& position, float height, int jumps);

    JumpTo* clone() const override;
    // Null: a jump to a point has no reverse.
    JumpTo* reverse() const override;
    void startWithTarget(Node* target) override;

private:
    Vec2 _endPosition;
};

} // namespace engine
