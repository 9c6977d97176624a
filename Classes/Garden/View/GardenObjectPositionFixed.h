#pragma once

#include "Garden/View/GardenObject.h"

#include <string>

// A still picture in the garden (type 3): it never moves by itself.
class GardenObjectPositionFixed : public GardenObject {
public:
    static GardenObjectPositionFixed* create();

    std::string getDumpClassName() const override { return "GardenObjectPositionFixed"; }

    // The action that ignores taps and collisions, without a turn.
    void startup() override;
};
