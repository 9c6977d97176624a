#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/Evolution/Direction/UnitEvolutionResultLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes UnitEvolutionResultLayer for its layout file; its properties load as the engine layer's.
class UnitEvolutionResultLayerLoader
    : public ClassNodeLoader<UnitEvolutionResultLayerLoader, UnitEvolutionResultLayer, engine::LayerLoader> {};
