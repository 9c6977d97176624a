#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "EquipMenu/Make/Direction/EquipMakeSuccessLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes EquipMakeSuccessLayer for its layout file; its properties load as the engine layer's.
class EquipMakeSuccessLayerLoader : public ClassNodeLoader<EquipMakeSuccessLayerLoader, EquipMakeSuccessLayer, engine::LayerLoader> {};
