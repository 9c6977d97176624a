/*
 * Builds a nine-slice sprite from a layout entry: an empty sprite first, then its picture, its cap
 * insets and last the generic node properties. The order matters, because the insets are worked
 * out from the sprite's original size, which is read after the picture is set.
 */
#include "engine/layout/Scale9SpriteLoader.h"

#include "engine/layout/LayoutProperties.h"
#include "engine/scene/Scale9Sprite.h"

namespace engine {

Scale9SpriteLoader* Scale9SpriteLoader::create()
{
    auto* loader = new Scale9SpriteLoader();
    loader->autorelease();
    return loader;
}

Node* Scale9SpriteLoader::createNode(Node* parent, LayoutReader* reader)
{
    (void)parent;
    (void)reader;
    return Scale9Sprite::create();
}

bool Scale9SpriteLoader::loadProperties(Node* node, LayoutProperties& properties)
{
    auto* slices = dynamic_cast<Scale9Sprite*>(node);
    if (slices == nullptr) {
        return properties.failWith("the loader of a nine-slice sprite made a node that is not a Scale9Sprite");
    }
    if (std::optional<LayoutProperties::Image> image = properties.getImage("image")) {
        // A frame that cannot be loaded is skipped without failing the load.
        if (RefPtr<SpriteFrame> frame = image->loadFrame()) {
            slices->setSpriteFrame(frame.get());
        }
    }
    if (const JsonNode* insets = properties.get("insets")) {
        std::optional<float> left = LayoutProperties::toFloat(insets->getItem("left"));
        std::optional<float> top = LayoutProperties::toFloat(insets->getItem("top"));
        std::optional<float> right = LayoutProperties::toFloat(insets->getItem("right"));
        std::optional<float> bottom = LayoutProperties::toFloat(insets->getItem("bottom"));
        // All four sides are required: leaving out one that is zero fails the load.
        if (insets->kind() != JsonNode::Kind::Object || !left || !top || !right || !bottom) {
            return properties.fail("insets", "{\"left\", \"top\", \"right\", \"bottom\"} numbers");
        }
        // The cap insets are the middle rectangle of the picture, in its own space (y down).
        const Size original = slices->getOriginalSize();
        // For a 100 by 60 picture with left 10, top 5, right 20 and bottom 15, the rectangle is x
        // 10, y 5, width 70, height 40.
        slices->setCapInsets(Rect(*left, *top, original.width - *left - *right, original.height - *top - *bottom));
    }
    return NodeLoader::loadProperties(node, properties);
}

} // namespace engine
