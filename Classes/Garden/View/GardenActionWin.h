#pragma once

#include "Garden/View/GardenAction.h"

// Celebrates on the spot for 2 to 5 s.
class GardenActionWin : public GardenAction {
public:
    ENGINE_CREATE_FUNC(GardenActionWin)

    Motion createMotion(const Parameter& parameter) override;
    engine::Sequence* createSequence(const Parameter& parameter) override;
};
