/*
 * Builds plain layers and, for the derived layer loaders, forms the step between their own keys
 * and those of NodeLoader.
 */
#include "engine/layout/LayerLoader.h"

#include "engine/layout/LayoutProperties.h"
#include "engine/scene/Layer.h"

namespace engine {

LayerLoader* LayerLoader::create()
{
    auto* loader = new LayerLoader();
    loader->autorelease();
    return loader;
}

Node* LayerLoader::createNode(Node* parent, LayoutReader* reader)
{
    (void)parent;
    (void)reader;
    return Layer::create();
}

bool LayerLoader::loadProperties(Node* node, LayoutProperties& properties)
{
    // Only the type is tested; no key is read here.
    if (dynamic_cast<Layer*>(node) == nullptr) {
        return properties.failWith("the loader of a layer made a node that is not a Layer");
    }
    return NodeLoader::loadProperties(node, properties);
}

} // namespace engine
