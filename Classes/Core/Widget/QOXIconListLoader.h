#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Core/Widget/QOXIconList.h"
#include "engine/layout/LayerLoader.h"

// Makes QOXIconList for layout files; its size and the other layer properties load as the engine
// layer's.
class QOXIconListLoader : public ClassNodeLoader<QOXIconListLoader, QOXIconList, engine::LayerLoader> {};
