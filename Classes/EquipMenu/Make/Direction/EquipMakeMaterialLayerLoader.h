#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "EquipMenu/Make/Direction/EquipMakeMaterialLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes EquipMakeMaterialLayer for its layout file; its properties load as the engine layer's.
class EquipMakeMaterialLayerLoader : public ClassNodeLoader<EquipMakeMaterialLayerLoader, EquipMakeMaterialLayer, engine::LayerLoader> {};
