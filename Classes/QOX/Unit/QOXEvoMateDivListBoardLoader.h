#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Unit/QOXEvoMateDivListBoard.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXEvoMateDivListBoard for its layout file; its properties load as the engine layer's.
class QOXEvoMateDivListBoardLoader
    : public ClassNodeLoader<QOXEvoMateDivListBoardLoader, QOXEvoMateDivListBoard, engine::LayerLoader> {};
