#pragma once

#include "BiginnerMission/Direction/BeginnerMissionGetItemLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes BeginnerMissionGetItemLayer for its layout file; its properties load as the engine layer's.
class BeginnerMissionGetItemLayerLoader
    : public ClassNodeLoader<BeginnerMissionGetItemLayerLoader, BeginnerMissionGetItemLayer, engine::LayerLoader> {};
