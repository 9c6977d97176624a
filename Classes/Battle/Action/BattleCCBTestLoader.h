#pragma once

#include "Battle/Action/BattleCCBEffectLoaderOf.h"
#include "Battle/Action/BattleCCBTest.h"

// Builds the roots of the layouts of BattleCCBTest.
class BattleCCBTestLoader : public BattleCCBEffectLoaderOf<BattleCCBTestLoader, BattleCCBTest> {};
