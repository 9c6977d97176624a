#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "EquipMenu/Make/Direction/EquipMakeMaskLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes EquipMakeMaskLayer for its layout file; its properties load as the engine layer's.
class EquipMakeMaskLayerLoader : public ClassNodeLoader<EquipMakeMaskLayerLoader, EquipMakeMaskLayer, engine::LayerLoader> {};
