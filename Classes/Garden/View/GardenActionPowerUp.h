#pragma once

#include "Garden/View/GardenAction.h"

// Powers up on the spot for 2 to 5 s.
class GardenActionPowerUp : public GardenAction {
public:
    ENGINE_CREATE_FUNC(GardenActionPowerUp)

    Motion createMotion(const Parameter& parameter) override;
    engine::Sequence* createSequence(const Parameter& parameter) override;
};
