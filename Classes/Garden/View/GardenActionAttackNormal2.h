#pragma once

#include "Garden/View/GardenAction.h"

// Swings its second attack at the air; over after 0.8 s.
class GardenActionAttackNormal2 : public GardenAction {
public:
    ENGINE_CREATE_FUNC(GardenActionAttackNormal2)

    Motion createMotion(const Parameter& parameter) override;
    engine::Sequence* createSequence(const Parameter& parameter) override;
};
