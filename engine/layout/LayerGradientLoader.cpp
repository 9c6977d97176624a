/*
 * Builds gradient layers by setting both ends' colour and opacity and the direction, each only
 * when its key is given, then passes the node up through the colour layer, layer and node loaders.
 */
#include "engine/layout/LayerGradientLoader.h"

#include "engine/layout/LayoutProperties.h"
#include "engine/scene/LayerGradient.h"

namespace engine {

LayerGradientLoader* LayerGradientLoader::create()
{
    auto* loader = new LayerGradientLoader();
    loader->autorelease();
    return loader;
}

Node* LayerGradientLoader::createNode(Node* parent, LayoutReader* reader)
{
    (void)parent;
    (void)reader;
    return LayerGradient::create();
}

bool LayerGradientLoader::loadProperties(Node* node, LayoutProperties& properties)
{
    auto* layer = dynamic_cast<LayerGradient*>(node);
    if (layer == nullptr) {
        return properties.failWith("the loader of a gradient layer made a node that is not a LayerGradient");
    }
    if (std::optional<Color3B> start = properties.getColor("startColor")) {
        layer->setStartColor(*start);
    }
    if (std::optional<Color3B> end = properties.getColor("endColor")) {
        layer->setEndColor(*end);
    }
    if (std::optional<std::uint8_t> start = properties.getOpacity("startOpacity")) {
        layer->setStartOpacity(*start);
    }
    if (std::optional<std::uint8_t> end = properties.getOpacity("endOpacity")) {
        layer->setEndOpacity(*end);
    }
    if (std::optional<Vec2> vector = properties.getVec2("vector")) {
        layer->setVector(*vector);
    }
    // The parent loaders run last, on the same node, so a property they set as well, such as the
    // node's colour, replaces what was set above.
    return LayerColorLoader::loadProperties(node, properties);
}

} // namespace engine
