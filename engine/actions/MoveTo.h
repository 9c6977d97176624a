#pragma once

#include "engine/actions/MoveBy.h"

namespace engine {

// Moves the target to a position over the duration (the distance is fixed when it starts).
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    MoveTo() = default;
    bool init(float duration, const Vec2& position);

    MoveTo* clone() const override;
    // A move to a point has no reverse: null.
    MoveTo* reverse() const override;
    void startWithTarget(Node* target) override;

    const Vec2& getEndPosition() const { return _endPosition; }

private:
    Vec2 _endPosition;
};

} // namespace engine
