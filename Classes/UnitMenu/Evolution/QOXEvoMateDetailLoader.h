#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "UnitMenu/Evolution/QOXEvoMateDetail.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXEvoMateDetail for its layout files; its properties load as the engine layer's.
class QOXEvoMateDetailLoader : public ClassNodeLoader<QOXEvoMateDetailLoader, QOXEvoMateDetail, engine::LayerLoader> {};
