#pragma once

#include "Garden/View/GardenAction.h"

// Plays what its caller wrote into the parameter (motion, speed, facing, duration) untouched; a
// gathering sends units to the gathering point with it.
class GardenActionDependenceParameter : public GardenAction {
public:
    ENGINE_CREATE_FUNC(GardenActionDependenceParameter)

    void setupParameter(GardenObjectParameter* parameter) override;
};
