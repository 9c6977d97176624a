/*
 * Creates autoreleased loaders, null when out of memory, whose nodes are plain CCBCustomLayer
 * objects whatever the parent or reader.
 */
#include "Core/Layout/CCBCustomLayerLoader.h"

#include "Core/Layout/CCBCustomLayer.h"

#include <new>

CCBCustomLayerLoader* CCBCustomLayerLoader::create()
{
    auto* loader = new (std::nothrow) CCBCustomLayerLoader();
    if (loader) {
        loader->autorelease();
    }
    return loader;
}

engine::Node* CCBCustomLayerLoader::createNode(engine::Node* parent, engine::LayoutReader* reader)
{
    (void)parent;
    (void)reader;
    return CCBCustomLayer::create();
}
