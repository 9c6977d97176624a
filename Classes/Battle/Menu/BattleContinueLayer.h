#pragma once

#include "Core/Scene/KWLayer.h"

// The continue dialog after a defeat. This form asks nothing: the player gives up as soon as it is
// made, and game over is reserved.
class BattleContinueLayer : public KWLayer {
public:
    static BattleContinueLayer* createFromCcbi();

private:
    ENGINE_CREATE_FUNC(BattleContinueLayer)
};
