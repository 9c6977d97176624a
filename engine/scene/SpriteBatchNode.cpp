/*
 * Builds a parent node around one texture and filters what may be added to it. Both factories end
 * in initWithTexture, which refuses null, and both addChild overrides ask accepts before they pass
 * the child to Node. A refused child is simply not added, and as addChild returns nothing the
 * caller can tell by the log or the child's parent.
 */
#include "engine/scene/SpriteBatchNode.h"

#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

#include <new>

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& filename, int capacity)
{
    auto* batch = new (std::nothrow) SpriteBatchNode();
    if (batch == nullptr) {
        return nullptr;
    }
    if (!batch->initWithFile(filename, capacity)) {
        // The batch is not yet in the autorelease pool here, so a failed init must delete it
        // directly.
        delete batch;
        return nullptr;
    }
    batch->autorelease();
    return batch;
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, int capacity)
{
    auto* batch = new (std::nothrow) SpriteBatchNode();
    if (batch == nullptr) {
        return nullptr;
    }
    if (!batch->initWithTexture(texture, capacity)) {
        delete batch;
        return nullptr;
    }
    batch->autorelease();
    return batch;
}

bool SpriteBatchNode::initWithFile(const std::string& filename, int capacity)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    return texture != nullptr && initWithTexture(texture, capacity);
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, int capacity)
{
    if (texture == nullptr) {
        Log::error("SpriteBatchNode", "a batch node needs a texture");
        return false;
    }
    if (!Node::init()) {
        return false;
    }
    _texture = texture;
    // Zero and negative capacities fall back to the default: a capacity of 0 becomes 29, while 5
    // stays 5.
    _capacity = capacity > 0 ? capacity : kDefaultCapacity;
    return true;
}

bool SpriteBatchNode::accepts(Node* child) const
{
    if (child == nullptr) {
        // Null is not judged here but goes on to Node::addChild, as it would for a plain node.
        return true;
    }
    auto* sprite = dynamic_cast<Sprite*>(child);
    if (sprite == nullptr) {
        Log::error("SpriteBatchNode", "only sprites can be added to a batch node");
        return false;
    }
    // Textures are compared by pointer, so a second texture object with the same pixels counts as
    // another texture.
    if (sprite->getTexture() != _texture.get()) {
        Log::error("SpriteBatchNode", "a sprite of another texture cannot be added to a batch node");
        return false;
    }
    return true;
}

void SpriteBatchNode::addChild(Node* child, int localZOrder, int tag)
{
    if (accepts(child)) {
        Node::addChild(child, localZOrder, tag);
    }
}

void SpriteBatchNode::addChild(Node* child, int localZOrder, const std::string& name)
{
    if (accepts(child)) {
        Node::addChild(child, localZOrder, name);
    }
}

} // namespace engine
