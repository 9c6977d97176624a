#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Login/QOXLoginBonusLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXLoginBonusLayer for its layout file; its properties load as the engine layer's.
class QOXLoginBonusLayerLoader
    : public ClassNodeLoader<QOXLoginBonusLayerLoader, QOXLoginBonusLayer, engine::LayerLoader> {};
