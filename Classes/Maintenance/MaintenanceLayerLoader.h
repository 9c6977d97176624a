#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Maintenance/MaintenanceLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes MaintenanceLayer for its layout file; the layer's properties load as the engine layer's.
class MaintenanceLayerLoader : public ClassNodeLoader<MaintenanceLayerLoader, MaintenanceLayer, engine::LayerLoader> {};
