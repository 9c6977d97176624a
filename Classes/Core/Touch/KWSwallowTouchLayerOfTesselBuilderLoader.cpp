#include "Core/Touch/KWSwallowTouchLayerOfTesselBuilderLoader.h"

#include "Core/Touch/KWSwallowTouchLayerOfTesselBuilder.h"

#include <new>

KWSwallowTouchLayerOfTesselBuilderLoader* KWSwallowTouchLayerOfTesselBuilderLoader::create()
{
    auto* loader = new (std::nothrow) KWSwallowTouchLayerOfTesselBuilderLoader();
    if (loader) {
        loader->autorelease();
    }
    return loader;
}

engine::Node* KWSwallowTouchLayerOfTesselBuilderLoader::createNode(engine::Node* parent, engine::LayoutReader* reader)
{
    (void)parent;
    (void)reader;
    return KWSwallowTouchLayerOfTesselBuilder::create();
}
