#pragma once

#include "Garden/View/GardenAction.h"

// Runs its attack combo on the spot; over after 1.5 s. The usual answer to a tap.
class GardenActionCombo : public GardenAction {
public:
    ENGINE_CREATE_FUNC(GardenActionCombo)

    Motion createMotion(const Parameter& parameter) override;
    engine::Sequence* createSequence(const Parameter& parameter) override;
};
