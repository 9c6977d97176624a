#pragma once

#include "Garden/View/GardenAction.h"

// The first action of a unit that enters the garden: celebrates on the spot for 5 s.
class GardenActionEntry : public GardenAction {
public:
    ENGINE_CREATE_FUNC(GardenActionEntry)

    Motion createMotion(const Parameter& parameter) override;
    engine::Sequence* createSequence(const Parameter& parameter) override;
};
