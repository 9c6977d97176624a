#pragma once

#include "Garden/View/GardenAction.h"

// Shows the poisoned pose on the spot for 5 to 10 s.
class GardenActionPoison : public GardenAction {
public:
    ENGINE_CREATE_FUNC(GardenActionPoison)

    Motion createMotion(const Parameter& parameter) override;
    engine::Sequence* createSequence(const Parameter& parameter) override;
};
