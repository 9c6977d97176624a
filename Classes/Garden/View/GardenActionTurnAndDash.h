#pragma once

#include "Garden/View/GardenActionTurnBack.h"

// Turns back as GardenActionTurnBack does and dashes off (Dash follows): the way out of a no-entry
// frame and the end of a damage pose.
class GardenActionTurnAndDash : public GardenActionTurnBack {
public:
    ENGINE_CREATE_FUNC(GardenActionTurnAndDash)

    void setupParameter(GardenObjectParameter* parameter) override;
};
