/*
 * Scrolls a picture by moving a short row of equal sprites that share one batch node. Each step
 * prunes, refills and then moves the row, in that order. The array holds the sprites in the order
 * they joined, so its last entry marks where the next one goes. The array and the batch node must
 * list the same sprites, which is why adding and removing touch both.
 */
#include "Core/Widget/ScrolledSpriteLayer.h"

#include "engine/platform/Log.h"

#include <vector>

namespace {

constexpr const char* kTag = "ScrolledSpriteLayer";

engine::Rect rectOf(const engine::Sprite* sprite)
{
    const engine::Vec2& position = sprite->getPosition();
    const engine::Size& size = sprite->getContentSize();
    return engine::Rect(position.x, position.y, size.width, size.height);
}

} // namespace

bool ScrolledSpriteLayer::setup(const std::string& imagePath, float speed)
{
    if (!ScrolledBaseLayer::setup(imagePath, speed)) {
        return false;
    }
    setContentSize(_texture->getContentSize());
    // The row starts empty along with the new batch node, so no sprite of an earlier setup is left
    // in it.
    initSprites();
    if (!initSpriteBatchNode(_texture.get(), this)) {
        return false;
    }
    engine::Sprite* first = createBatchSprite();
    if (first == nullptr) {
        return false;
    }
    addToRow(first, engine::Vec2::ZERO);
    return true;
}

void ScrolledSpriteLayer::setScrollSpeed(float speed)
{
    // getScrollSpeed returns this stored value: after setScrollSpeed(2) it gives -2.
    _scrollSpeed = -speed;
}

bool ScrolledSpriteLayer::scroll(float dt)
{
    if (!ScrolledBaseLayer::scroll(dt)) {
        return false;
    }
    removeSpritesOfScrolledOut(getRenderRect());
    createSpritesIfShortOfCount(kRowCount);
    // Moving comes last so that sprites added in this step shift by the same distance as their
    // neighbours and the row stays joined.
    scrollSprites(dt);
    return true;
}

void ScrolledSpriteLayer::initSprites()
{
    _sprites = engine::Array::create();
}

bool ScrolledSpriteLayer::initSpriteBatchNode(engine::Texture2D* texture, engine::Node* parent)
{
    if (_batchNode) {
        _batchNode->removeAllChildren();
        _batchNode->removeFromParent();
        _batchNode.reset();
    }
    engine::SpriteBatchNode* batchNode = engine::SpriteBatchNode::createWithTexture(texture, kBatchCapacity);
    if (batchNode == nullptr) {
        engine::Log::error(kTag, "initSpriteBatchNode: no batch node without a texture");
        return false;
    }
    batchNode->setPosition(0.0f, 0.0f);
    if (parent != nullptr) {
        parent->addChild(batchNode);
    }
    _batchNode = batchNode;
    return true;
}

engine::Sprite* ScrolledSpriteLayer::createBatchSprite() const
{
    if (!_batchNode) {
        return nullptr;
    }
    engine::Sprite* sprite = engine::Sprite::createWithTexture(_batchNode->getTexture());
    if (sprite != nullptr) {
        sprite->setBlendFunc(_blendFunc);
    }
    return sprite;
}

void ScrolledSpriteLayer::removeSpritesOfScrolledOut(const engine::Rect& rect)
{
    if (!_sprites) {
        return;
    }
    // The sprites are collected first because removing them from the array inside the loop would
    // change what is being iterated.
    std::vector<engine::Sprite*> gone;
    for (engine::Ref* object : *_sprites) {
        auto* sprite = static_cast<engine::Sprite*>(object);
        if (!rectOf(sprite).intersectsRect(rect)) {
            gone.push_back(sprite);
        }
    }
    for (engine::Sprite* sprite : gone) {
        // Out of the batch first: the array's reference keeps the sprite alive until both let go.
        if (_batchNode) {
            _batchNode->removeChild(sprite, true);
        }
        _sprites->removeObject(sprite);
    }
}

void ScrolledSpriteLayer::createSpritesIfShortOfCount(int count)
{
    if (!_sprites) {
        return;
    }
    while (static_cast<int>(_sprites->count()) < count) {
        engine::Sprite* sprite = createBatchSprite();
        // Without a batch node no sprite comes, and the row stays short.
        if (sprite == nullptr) {
            return;
        }
        // An empty row, as when one long step carried every sprite out, starts again at (0, 0).
        engine::Vec2 position = engine::Vec2::ZERO;
        if (const auto* last = static_cast<const engine::Sprite*>(_sprites->getLastObject())) {
            const float width = sprite->getContentSize().width;
            // With a stored speed of -2, a width of 480 and the last sprite at 100, the new one
            // goes to 580; with a stored speed of 2 it goes to -380.
            position.x = last->getPositionX() + (_scrollSpeed <= 0.0f ? width : -width);
            position.y = last->getPositionY();
        }
        addToRow(sprite, position);
    }
}

void ScrolledSpriteLayer::scrollSprites(float dt)
{
    if (!_sprites) {
        return;
    }
    const float move = getScrollValue(_scrollSpeed, dt);
    for (engine::Ref* object : *_sprites) {
        auto* sprite = static_cast<engine::Sprite*>(object);
        sprite->setPositionX(sprite->getPositionX() + move);
    }
}

void ScrolledSpriteLayer::addToRow(engine::Sprite* sprite, const engine::Vec2& position)
{
    // Needs both the batch node and the array: setup makes them beforehand, and
    // createSpritesIfShortOfCount gets no sprite to pass without a batch node.
    sprite->setPosition(position);
    _batchNode->addChild(sprite);
    _sprites->addObject(sprite);
}
