#pragma once

#include "Garden/View/GardenAction.h"

// Stops and turns away from the side the last collision hit most, then ends on the next frame so
// that the successor moves off in the new direction at once.
class GardenActionTurnBack : public GardenAction {
public:
    ENGINE_CREATE_FUNC(GardenActionTurnBack)

    engine::Sequence* createSequence(const Parameter& parameter) override;
    void setupParameter(GardenObjectParameter* parameter) override;
};
