#pragma once

#include "BiginnerMission/Direction/BeginnerMissionLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes BeginnerMissionLayer for its layout file; its properties load as the engine layer's.
class BeginnerMissionLayerLoader
    : public ClassNodeLoader<BeginnerMissionLayerLoader, BeginnerMissionLayer, engine::LayerLoader> {};
