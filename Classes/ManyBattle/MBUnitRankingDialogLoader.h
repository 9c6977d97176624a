#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "ManyBattle/MBUnitRankingDialog.h"

#include "engine/layout/LayerLoader.h"

// Makes MBUnitRankingDialog for its layout file; its properties load as the engine layer's.
class MBUnitRankingDialogLoader
    : public ClassNodeLoader<MBUnitRankingDialogLoader, MBUnitRankingDialog, engine::LayerLoader> {};
