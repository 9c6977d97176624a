#pragma once

#include "Battle/Action/BattleCCBEffectCutin.h"
#include "Battle/Action/BattleCCBEffectLoaderOf.h"

// Builds the roots of the layouts of BattleCCBEffectCutin.
class BattleCCBEffectCutinLoader : public BattleCCBEffectLoaderOf<BattleCCBEffectCutinLoader, BattleCCBEffectCutin> {};
