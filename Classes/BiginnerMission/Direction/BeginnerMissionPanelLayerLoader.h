#pragma once

#include "BiginnerMission/Direction/BeginnerMissionPanelLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

// Makes BeginnerMissionPanelLayer for its layout file; its properties load as the engine layer's.
class BeginnerMissionPanelLayerLoader
    : public ClassNodeLoader<BeginnerMissionPanelLayerLoader, BeginnerMissionPanelLayer, engine::LayerLoader> {};
