/*
 * Builds colour layers; only the blending is read here, and the remaining keys go up the chain
 * through LayerLoader to NodeLoader.
 */
#include "engine/layout/LayerColorLoader.h"

#include "engine/layout/LayoutProperties.h"
#include "engine/scene/LayerColor.h"

namespace engine {

LayerColorLoader* LayerColorLoader::create()
{
    auto* loader = new LayerColorLoader();
    loader->autorelease();
    return loader;
}

Node* LayerColorLoader::createNode(Node* parent, LayoutReader* reader)
{
    (void)parent;
    (void)reader;
    return LayerColor::create();
}

bool LayerColorLoader::loadProperties(Node* node, LayoutProperties& properties)
{
    // Checked against the narrower type first; LayerLoader repeats the test for Layer on the same
    // node.
    auto* layer = dynamic_cast<LayerColor*>(node);
    if (layer == nullptr) {
        return properties.failWith("the loader of a colour layer made a node that is not a LayerColor");
    }
    if (std::optional<BlendFunc> blend = properties.getBlendFunc("blend")) {
        layer->setBlendFunc(*blend);
    }
    return LayerLoader::loadProperties(node, properties);
}

} // namespace engine
