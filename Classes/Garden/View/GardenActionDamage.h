#pragma once

#include "Garden/View/GardenAction.h"

// Shows the damage pose for 0.5 to 1 s after running into another unit, facing as it was, then turns away and
// dashes (TurnAndDash).
class GardenActionDamage : public GardenAction {
public:
    ENGINE_CREATE_FUNC(GardenActionDamage)

    Motion createMotion(const Parameter& parameter) override;
    engine::Sequence* createSequence(const Parameter& parameter) override;
    void setupParameter(GardenObjectParameter* parameter) override;
};
