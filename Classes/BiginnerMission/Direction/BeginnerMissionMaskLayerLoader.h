#pragma once

#include "BiginnerMission/Direction/BeginnerMissionMaskLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes BeginnerMissionMaskLayer for its layout file; its properties load as the engine layer's.
class BeginnerMissionMaskLayerLoader
    : public ClassNodeLoader<BeginnerMissionMaskLayerLoader, BeginnerMissionMaskLayer, engine::LayerLoader> {};
