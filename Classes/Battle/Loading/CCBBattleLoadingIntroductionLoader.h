#pragma once

#include "Battle/Loading/CCBBattleLoadingIntroduction.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes CCBBattleLoadingIntroduction for its layout file.
class CCBBattleLoadingIntroductionLoader
    : public ClassNodeLoader<CCBBattleLoadingIntroductionLoader, CCBBattleLoadingIntroduction, engine::LayerLoader> {};
