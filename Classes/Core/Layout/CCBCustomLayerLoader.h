#pragma once

#include "engine/layout/LayerLoader.h"

// Makes CCBCustomLayer for layout files; the layer's properties load as the engine layer's.
class CCBCustomLayerLoader : public engine::LayerLoader {
public:
    static CCBCustomLayerLoader* create();

    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
