/*
 * Builds a sprite from a layout entry: an empty one first, then its picture, its blend and the
 * generic node properties. The picture step is a static function that needs no loader, so other
 * code can show a layout image on a sprite the same way.
 */
#include "engine/layout/SpriteLoader.h"

#include "engine/layout/LayoutProperties.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

SpriteLoader* SpriteLoader::create()
{
    auto* loader = new SpriteLoader();
    loader->autorelease();
    return loader;
}

Node* SpriteLoader::createNode(Node* parent, LayoutReader* reader)
{
    (void)parent;
    (void)reader;
    return Sprite::create();
}

bool SpriteLoader::loadProperties(Node* node, LayoutProperties& properties)
{
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (sprite == nullptr) {
        return properties.failWith("the loader of a sprite made a node that is not a Sprite");
    }
    if (std::optional<LayoutProperties::Image> image = properties.getImage("image")) {
        showImage(sprite, *image);
    }
    if (std::optional<BlendFunc> blend = properties.getBlendFunc("blend")) {
        sprite->setBlendFunc(*blend);
    }
    return NodeLoader::loadProperties(node, properties);
}

void SpriteLoader::showImage(Sprite* sprite, const LayoutProperties::Image& image)
{
    // By name, so the sprite reports the image it shows; a missing picture leaves it as it was.
    if (!image.file.empty()) {
        // A file name wins: the sheet and frame are then not looked at.
        sprite->setTexture(image.file);
        return;
    }
    // With no sheet named, this test is skipped and the frame is looked for by its name alone. A
    // sheet that fails to load ends the function before the sprite is touched.
    if (!image.sheet.empty() && !SpriteFrameCache::getInstance()->addSpriteFramesWithFile(image.sheet)) {
        return;
    }
    sprite->setSpriteFrame(image.frame);
}

} // namespace engine
