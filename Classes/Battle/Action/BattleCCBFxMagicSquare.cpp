/*
 * Fixes layout and duration before the base set-up, and the position after it.
 */
#include "Battle/Action/BattleCCBFxMagicSquare.h"

void BattleCCBFxMagicSquare::setup(engine::Dictionary* data)
{
    _filepath = "ccbi/effects/magic/Test_Aria.ccbi";
    _duration = 2.0f;
    BattleCCBEffectCharacter::setup(data);
    setPosition(0.0f, 0.0f);
}
