#pragma once

#include "Core/Scene/KWLayer.h"

// The stage's after-battle effect. This form plays nothing: it has finished as soon as it is made,
// and the battle's end is reserved.
class BattleAfterEffectLayer : public KWLayer {
public:
    ENGINE_CREATE_FUNC(BattleAfterEffectLayer)

    bool init() override;
};
