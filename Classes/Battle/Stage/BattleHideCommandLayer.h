#pragma once

#include "Core/Scene/KWLayer.h"

// The cover over the command buttons in auto-battle stages. This form is a plain layer without
// its layout.
class BattleHideCommandLayer : public KWLayer {
public:
    ENGINE_CREATE_FUNC(BattleHideCommandLayer)

    static BattleHideCommandLayer* createFromCcbi() { return create(); }
};
