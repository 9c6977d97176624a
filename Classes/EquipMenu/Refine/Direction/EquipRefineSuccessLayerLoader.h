#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "EquipMenu/Refine/Direction/EquipRefineSuccessLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes EquipRefineSuccessLayer for its layout file; its properties load as the engine layer's.
class EquipRefineSuccessLayerLoader : public ClassNodeLoader<EquipRefineSuccessLayerLoader, EquipRefineSuccessLayer, engine::LayerLoader> {};
