#pragma once

#include "Garden/Edit/GardenEditMenuIcon.h"
#include "Garden/Edit/GardenEditMenuIconObserver.h"

// An icon observer for the rows that make their icons through it: plain icons, or none when told
// to refuse, counting what it was asked for.
class GardenEditIconMaker : public GardenEditMenuIconObserver {
public:
    GardenEditMenuIcon* GardenEditMenuIconToCreation() override
    {
        ++made;
        return refuse ? nullptr : GardenEditMenuIcon::create();
    }
    int made = 0;
    bool refuse = false;
};
