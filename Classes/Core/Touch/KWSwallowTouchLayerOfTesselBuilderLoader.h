#pragma once

#include "engine/layout/LayerLoader.h"

// Makes KWSwallowTouchLayerOfTesselBuilder for layout files; its size, position and the other
// layer properties load as the engine layer's.
class KWSwallowTouchLayerOfTesselBuilderLoader : public engine::LayerLoader {
public:
    static KWSwallowTouchLayerOfTesselBuilderLoader* create();

    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
};
