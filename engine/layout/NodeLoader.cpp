/*
 * Builds plain nodes and applies the properties shared by every kind. Derived loaders create their
 * own node, read their own properties and end by calling loadProperties here, so its return value
 * stands for the whole chain. The two child hooks have neutral defaults: children go to the node
 * itself and are accepted as they are.
 */
#include "engine/layout/NodeLoader.h"

#include "engine/layout/LayoutProperties.h"
#include "engine/scene/Node.h"

namespace engine {

NodeLoader* NodeLoader::create()
{
    auto* loader = new NodeLoader();
    loader->autorelease();
    return loader;
}

Node* NodeLoader::createNode(Node* parent, LayoutReader* reader)
{
    (void)parent;
    (void)reader;
    return Node::create();
}

// Each setter runs only when the file gives a value, so a property left out keeps what the node
// got from its creation or from a derived loader.
bool NodeLoader::loadProperties(Node* node, LayoutProperties& properties)
{
    // The size comes first: a kind may size itself from its picture or text before this runs,
    // and an explicit size then wins.
    if (std::optional<Size> size = properties.getSize("size")) {
        node->setContentSize(*size);
    }
    if (std::optional<Vec2> anchor = properties.getVec2("anchor")) {
        node->setAnchorPoint(*anchor);
    }
    if (std::optional<Vec2> position = properties.getPosition("position")) {
        node->setPosition(*position);
    }
    if (std::optional<Vec2> scale = properties.getScale("scale")) {
        node->setScale(scale->x, scale->y);
    }
    if (std::optional<float> rotation = properties.getFloat("rotation")) {
        node->setRotation(*rotation);
    }
    if (std::optional<bool> visible = properties.getBool("visible")) {
        node->setVisible(*visible);
    }
    if (std::optional<Color3B> color = properties.getColor("color")) {
        node->setColor(*color);
    }
    if (std::optional<std::uint8_t> opacity = properties.getOpacity("opacity")) {
        node->setOpacity(*opacity);
    }
    if (std::optional<int> tag = properties.getInt("tag")) {
        node->setTag(*tag);
    }
    // Covers the derived loaders' properties too, since they read from the same object before
    // calling this; they need no check of their own.
    return properties.ok();
}

Node* NodeLoader::getChildParent(Node* node)
{
    return node;
}

bool NodeLoader::onChildrenLoaded(Node* node, LayoutProperties& properties)
{
    (void)node;
    (void)properties;
    return true;
}

} // namespace engine
