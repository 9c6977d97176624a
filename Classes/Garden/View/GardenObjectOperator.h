#pragma once

#include "Garden/View/GardenAction.h"
#include "Garden/View/GardenObject.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {
class Array;
}

class GardenObjectContainer;

// Plays one action on many garden objects at once, and sends every unit of a garden dashing
// toward a point.
class GardenObjectOperator : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(GardenObjectOperator)

    // Units closer than this on their longer axis reach the gathering point.
    static constexpr float kGatherReach = 160.0f;
    // Seconds of the dash toward the gathering point.
    static constexpr float kGatherSeconds = 3.0f;

    GardenObjectOperator() = default;
    ~GardenObjectOperator() override = default;

    virtual bool init() { return true; }

    // Nothing for a null object or id 0.
    void playAction(GardenObject* object, GardenAction::ActionID id);
    // Every garden object of the array, in order.
    void playAction(engine::Array* objects, GardenAction::ActionID id);
    // Every object of that type in the container, in order.
    void playAction(GardenObjectContainer* container, GardenAction::ActionID id, GardenObject::Type type);
    // Every unit dashes toward the point for three seconds.
    void gatherObject(GardenObjectContainer* container, const engine::Vec2& point);
};
