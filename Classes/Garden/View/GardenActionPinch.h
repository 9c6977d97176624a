#pragma once

#include "Garden/View/GardenAction.h"

// Shows the alarmed pose on the spot for 2 to 5 s.
class GardenActionPinch : public GardenAction {
public:
    ENGINE_CREATE_FUNC(GardenActionPinch)

    Motion createMotion(const Parameter& parameter) override;
    engine::Sequence* createSequence(const Parameter& parameter) override;
};
