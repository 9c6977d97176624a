#pragma once

#include "Garden/View/GardenAction.h"

// Stands in its attack-ready idling pose for 3 to 6 s.
class GardenActionIdlingAttack : public GardenAction {
public:
    ENGINE_CREATE_FUNC(GardenActionIdlingAttack)

    Motion createMotion(const Parameter& parameter) override;
    engine::Sequence* createSequence(const Parameter& parameter) override;
};
