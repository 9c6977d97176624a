/*
 * Hands out autoreleased loaders, null when allocation fails, whose createNode makes a
 * MaintenanceLayer without looking at the parent or the reader.
 */
#include "Maintenance/MaintenanceLayerLoader.h"

#include "Maintenance/MaintenanceLayer.h"

#include <new>

MaintenanceLayerLoader* MaintenanceLayerLoader::create()
{
    auto* loader = new (std::nothrow) MaintenanceLayerLoader();
    if (loader) {
        loader->autorelease();
    }
    return loader;
}

engine::Node* MaintenanceLayerLoader::createNode(engine::Node* parent, engine::LayoutReader* reader)
{
    (void)parent;
    (void)reader;
    return MaintenanceLayer::create();
}
