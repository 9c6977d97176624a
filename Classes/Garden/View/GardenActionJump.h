#pragma once

#include "Garden/View/GardenAction.h"

// Jumps once on the spot; over after 2 s.
class GardenActionJump : public GardenAction {
public:
    ENGINE_CREATE_FUNC(GardenActionJump)

    Motion createMotion(const Parameter& parameter) override;
    engine::Sequence* createSequence(const Parameter& parameter) override;
};
