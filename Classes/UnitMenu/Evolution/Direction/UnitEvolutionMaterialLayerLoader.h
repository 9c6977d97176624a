#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/Evolution/Direction/UnitEvolutionMaterialLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes UnitEvolutionMaterialLayer for its layout files; its properties load as the engine layer's.
class UnitEvolutionMaterialLayerLoader
    : public ClassNodeLoader<UnitEvolutionMaterialLayerLoader, UnitEvolutionMaterialLayer, engine::LayerLoader> {};
