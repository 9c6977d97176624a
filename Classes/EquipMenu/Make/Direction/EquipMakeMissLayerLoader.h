#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "EquipMenu/Make/Direction/EquipMakeMissLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes EquipMakeMissLayer for its layout file; its properties load as the engine layer's.
class EquipMakeMissLayerLoader : public ClassNodeLoader<EquipMakeMissLayerLoader, EquipMakeMissLayer, engine::LayerLoader> {};
