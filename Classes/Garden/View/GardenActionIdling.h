/*
 * Declares the idling action, which overrides motion and sequence and leaves the parameter setup
 * to GardenAction.
 */
#pragma once

#include "Garden/View/GardenAction.h"

// Stands idling for 3 to 6 s.
class GardenActionIdling : public GardenAction {
public:
    ENGINE_CREATE_FUNC(GardenActionIdling)

    Motion createMotion(const Parameter& parameter) override;
    engine::Sequence* createSequence(const Parameter& parameter) override;
};
