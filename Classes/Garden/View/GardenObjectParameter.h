#pragma once

#include "Garden/View/CollisionNode.h"
#include "Garden/View/GardenAction.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

// What a garden object's actions work on: its movement parameter, the collision square of its
// last collision report (so an action can turn away from the side it was hit on), and the mode
// the garden runs it in.
class GardenObjectParameter : public engine::Ref {
public:
    enum Mode : int {
        Normal = 1,  // the garden as players see it
        Arrange = 2, // still objects follow a drag
        Edit = 3,    // a tap reports the object for removal
    };

    ENGINE_CREATE_FUNC(GardenObjectParameter)

    GardenObjectParameter() = default;
    ~GardenObjectParameter() override = default;

    // Direction (1, 1), standing still, motion id 0, duration 0, normal mode. Always succeeds.
    virtual bool init();

    // The movement parameter (also reachable as the public member).
    GardenAction::Parameter& getParameter() { return parameter; }
    const GardenAction::Parameter& getParameter() const { return parameter; }
    // The copy of the collision node's square taken by setupCollision.
    CollisionNode::Square& getSquare() { return square; }
    const CollisionNode::Square& getSquare() const { return square; }
    Mode getMode() const { return mode; }
    void setMode(Mode value) { mode = value; }
    bool isThisMode(Mode value) const { return mode == value; }

    // Copies the node's current square; null is ignored.
    void setupCollision(const CollisionNode* node);
    // Unless the direction is fixed, an axis on which the object has moved more than 1 point since
    // its action began faces that way (x beyond 1 gives +1, below -1 gives -1); a smaller
    // displacement leaves the axis as it was.
    static void updateDirectionParameter(GardenAction::Parameter& parameter, const engine::Vec2& displacement);
    // Each axis flips with probability 1/2 (x first, each on its own lrand48 draw), whether the
    // direction is fixed or not.
    static void updateDirectionParameterToRandom(GardenAction::Parameter& parameter);

    GardenAction::Parameter parameter;
    CollisionNode::Square square;
    Mode mode = Normal;
};
