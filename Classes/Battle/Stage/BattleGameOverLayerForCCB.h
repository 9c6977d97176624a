#pragma once

#include "Core/Scene/KWLayer.h"

// The game-over direction. This form waits for no touch: it is passed as soon as it is made, and
// the battle's end is reserved.
class BattleGameOverLayerForCCB : public KWLayer {
public:
    static BattleGameOverLayerForCCB* createFromCcbi();

private:
    ENGINE_CREATE_FUNC(BattleGameOverLayerForCCB)
};
