#pragma once

#include "engine/actions/ActionInstant.h"
#include "engine/base/Geometry.h"

namespace engine {

// Puts the target at a position at once.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    Place() = default;
    bool init(const Vec2& position);

    Place* clone() const override;
    Place* reverse() const override;
    void update(float t) override;

    const Vec2& getPosition() const { return _position; }

private:
    Vec2 _position;
};

} // namespace engine
