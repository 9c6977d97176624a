/*
 * Sets a fixed layout and duration, then runs the base set-up with its own loader.
 */
#include "Battle/Action/BattleCCBTest.h"

#include "Battle/Action/BattleCCBTestLoader.h"

void BattleCCBTest::setup(engine::Dictionary* data)
{
    _filepath = "ccbi/effects/BuilderEffectTest.ccbi";
    _duration = 5.0f;
    setRootLayerCustomClass("BattleCCBTest");
    BattleCCBEffect::setup(data, BattleCCBTestLoader::create());
}
