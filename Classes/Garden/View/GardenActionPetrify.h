#pragma once

#include "Garden/View/GardenAction.h"

// Stands turned to stone for 5 to 10 s.
class GardenActionPetrify : public GardenAction {
public:
    ENGINE_CREATE_FUNC(GardenActionPetrify)

    Motion createMotion(const Parameter& parameter) override;
    engine::Sequence* createSequence(const Parameter& parameter) override;
};
