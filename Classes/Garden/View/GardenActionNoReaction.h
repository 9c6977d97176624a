#pragma once

#include "Garden/View/GardenAction.h"

// What still pictures and no-entry frames do, and what an unknown id makes: idles in place, facing
// as it is, for 600 s and then again, ignoring taps and collisions.
class GardenActionNoReaction : public GardenAction {
public:
    ENGINE_CREATE_FUNC(GardenActionNoReaction)

    Motion createMotion(const Parameter& parameter) override;
    engine::Sequence* createSequence(const Parameter& parameter) override;
    void setupParameter(GardenObjectParameter* parameter) override;
    void tapped(GardenObjectParameter* parameter) override;
    void collided(GardenObjectParameter* parameter) override;
};
