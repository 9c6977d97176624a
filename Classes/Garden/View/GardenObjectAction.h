#pragma once

#include "Garden/View/GardenObject.h"

#include <string>

// A unit walking in the garden (type 2): it enters with a pose, and reacts to the units and
// no-entry frames it runs into.
class GardenObjectAction : public GardenObject {
public:
    static GardenObjectAction* create();

    std::string getDumpClassName() const override { return "GardenObjectAction"; }

    // A random turn, then the entry pose.
    void startup() override;
    // A no-entry frame makes the unit turn and dash away; another unit makes it react as its
    // current action says. Still objects are walked through.
    void handleCollisionEntered(CollisionNode* node, engine::Array* entered) override;
};
