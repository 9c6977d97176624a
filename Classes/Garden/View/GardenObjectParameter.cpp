#include "Garden/View/GardenObjectParameter.h"

#include "engine/platform/Random.h"

#include <algorithm>

namespace {

// k = int(1 + 10u), at most 10, is odd for half of the draws.
bool drawsFlip()
{
    const int k = std::min(10, static_cast<int>(1.0 + engine::Random::lrand48Fraction() * 10.0));
    return k % 2 == 1;
}

// The facing an axis takes after a displacement of that size; beyond ±1 point only, so that a
// standing object keeps the way it faces.
float facingAfter(float facing, float displacement)
{
    if (displacement > 1.0f) {
        return 1.0f;
    }
    if (displacement < -1.0f) {
        return -1.0f;
    }
    return facing;
}

} // namespace

bool GardenObjectParameter::init()
{
    parameter = GardenAction::Parameter();
    square = CollisionNode::Square();
    mode = Normal;
    return true;
}

void GardenObjectParameter::setupCollision(const CollisionNode* node)
{
    if (node == nullptr) {
        return;
    }
    square = node->getSquare();
}

void GardenObjectParameter::updateDirectionParameter(GardenAction::Parameter& parameter,
                                                     const engine::Vec2& displacement)
{
    if (parameter.directionFixed) {
        return;
    }
    parameter.directionX = facingAfter(parameter.directionX, displacement.x);
    parameter.directionY = facingAfter(parameter.directionY, displacement.y);
}

void GardenObjectParameter::updateDirectionParameterToRandom(GardenAction::Parameter& parameter)
{
    if (drawsFlip()) {
        parameter.directionX = -parameter.directionX;
    }
    if (drawsFlip()) {
        parameter.directionY = -parameter.directionY;
    }
}
