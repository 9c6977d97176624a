#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/Evolution/Direction/UnitEvolutionMaskLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes UnitEvolutionMaskLayer for its layout file; its properties load as the engine layer's.
class UnitEvolutionMaskLayerLoader : public ClassNodeLoader<UnitEvolutionMaskLayerLoader, UnitEvolutionMaskLayer, engine::LayerLoader> {};
