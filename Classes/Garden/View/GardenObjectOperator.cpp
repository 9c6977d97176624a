/*
 * Turns one request into action calls on many garden objects. The array and container overloads of
 * playAction both end in the single-object one, which holds the checks for a missing object, id or
 * director. gatherObject instead writes a movement into each unit's own parameter first and then
 * plays the action that reads it, so the writing has to come before the playing.
 */
#include "Garden/View/GardenObjectOperator.h"

#include "Garden/View/GardenActionDirector.h"
#include "Garden/View/GardenObjectContainer.h"
#include "Garden/View/GardenObjectParameter.h"
#include "engine/base/Array.h"

#include <algorithm>
#include <cmath>

namespace {

// What replaces a zero distance, so that a unit on the point still sets off up and to the right.
constexpr float kZeroDistanceStandIn = 2.0f;
constexpr int kDashMotion = 6;

} // namespace

void GardenObjectOperator::playAction(GardenObject* object, GardenAction::ActionID id)
{
    if (!object || id == GardenAction::kNone || !object->getActionDirector()) {
        return;
    }
    object->getActionDirector()->playById(id);
}

void GardenObjectOperator::playAction(engine::Array* objects, GardenAction::ActionID id)
{
    if (!objects) {
        return;
    }
    // Walks a copy, so an action that changes the caller's array does not disturb the loop.
    // Elements of another class become null in the cast and are skipped.
    engine::RefPtr<engine::Array> copy(objects->shallowCopy());
    for (engine::Ref* element : *copy) {
        playAction(dynamic_cast<GardenObject*>(element), id);
    }
}

void GardenObjectOperator::playAction(GardenObjectContainer* container, GardenAction::ActionID id,
                                      GardenObject::Type type)
{
    if (container) {
        playAction(container->pickByType(type), id);
    }
}

void GardenObjectOperator::gatherObject(GardenObjectContainer* container, const engine::Vec2& point)
{
    if (!container) {
        return;
    }
    engine::Array* units = container->pickByType(GardenObject::TypeUnit);
    for (engine::Ref* element : *units) {
        auto* unit = static_cast<GardenObject*>(element);
        GardenObjectParameter* parameter = unit->getParameter();
        if (!parameter) {
            continue;
        }
        float dx = point.x - unit->getPositionX();
        float dy = point.y - unit->getPositionY();
        GardenAction::Parameter& movement = parameter->getParameter();
        if (dx == 0.0f) {
            dx = kZeroDistanceStandIn;
        }
        if (dy == 0.0f) {
            dy = kZeroDistanceStandIn;
        }
        movement.directionX = dx > 0.0f ? 1.0f : -1.0f;
        movement.directionY = dy > 0.0f ? 1.0f : -1.0f;
        // Units farther than the reach stop short on the straight line toward the point.
        const float longer = std::max(std::fabs(dx), std::fabs(dy));
        // Both axes shrink by one factor, which keeps the heading: (320, -80) becomes (160, -40),
        // about 53.3 and 13.3 points a second.
        if (longer > kGatherReach) {
            dx *= kGatherReach / longer;
            dy *= kGatherReach / longer;
        }
        // Speeds are magnitudes; the sign lives in directionX and directionY.
        movement.speedX = std::fabs(dx) / kGatherSeconds;
        movement.speedY = std::fabs(dy) / kGatherSeconds;
        // Keeps updateDirectionParameter from changing the facing during the dash.
        movement.directionFixed = true;
        movement.motionId = kDashMotion;
        movement.duration = kGatherSeconds;
        playAction(unit, GardenAction::kDependenceParameter);
    }
}
