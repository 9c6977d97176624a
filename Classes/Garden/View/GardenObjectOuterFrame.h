#pragma once

#include "Garden/View/GardenObjectPositionFixed.h"

#include <string>

// An invisible no-entry frame (type 4): units that reach it turn and dash away.
class GardenObjectOuterFrame : public GardenObjectPositionFixed {
public:
    static GardenObjectOuterFrame* create();

    std::string getDumpClassName() const override { return "GardenObjectOuterFrame"; }
};
