#pragma once

#include "Garden/View/GardenAction.h"

// Falls down on the spot; over after 1.5 s.
class GardenActionDead : public GardenAction {
public:
    ENGINE_CREATE_FUNC(GardenActionDead)

    Motion createMotion(const Parameter& parameter) override;
    engine::Sequence* createSequence(const Parameter& parameter) override;
};
