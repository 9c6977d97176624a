#pragma once

#include "Battle/Action/BattleCCBEffectLoaderOf.h"
#include "Battle/Action/BattleCCBEffectStage.h"

// Builds the roots of the layouts of BattleCCBEffectStage.
class BattleCCBEffectStageLoader : public BattleCCBEffectLoaderOf<BattleCCBEffectStageLoader, BattleCCBEffectStage> {};
