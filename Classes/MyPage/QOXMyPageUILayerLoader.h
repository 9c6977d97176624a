#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "MyPage/QOXMyPageUILayer.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXMyPageUILayer for its layout file; its properties load as the engine layer's.
class QOXMyPageUILayerLoader : public ClassNodeLoader<QOXMyPageUILayerLoader, QOXMyPageUILayer, engine::LayerLoader> {};
