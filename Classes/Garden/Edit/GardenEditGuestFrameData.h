#pragma once

#include "Garden/Edit/GardenEditData.h"

// A guest slot the player can buy; it has nothing beyond the shared fields.
class GardenEditGuestFrameData : public GardenEditData {
public:
    ENGINE_CREATE_FUNC(GardenEditGuestFrameData)

    GardenEditGuestFrameData();
};
