#pragma once

#include "engine/layout/LayerLoader.h"

// Makes MaintenanceLayer for its layout file; the layer's properties load as the engine layer's.
class MaintenanceLayerLoader : public engine::LayerLoader {
public:
    static MaintenanceLayerLoader* create();

    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
