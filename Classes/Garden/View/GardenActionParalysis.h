#pragma once

#include "Garden/View/GardenAction.h"

// Shows the paralysed pose on the spot for 5 to 10 s.
class GardenActionParalysis : public GardenAction {
public:
    ENGINE_CREATE_FUNC(GardenActionParalysis)

    Motion createMotion(const Parameter& parameter) override;
    engine::Sequence* createSequence(const Parameter& parameter) override;
};
