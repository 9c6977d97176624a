#pragma once

#include "Core/Widget/ScrolledBaseLayer.h"
#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"

#include <string>

// A row of sprites of one picture that moves sideways (the battle's parallax backgrounds): each
// step drops the sprites that have left the layer's rectangle, adds sprites at the end of the row
// until it holds two again, then moves them all. The speed is stored negated, so a positive
// speed moves the row to the left and new sprites join it on the right.
//
// A sprite's rectangle for the check is its position with its content size.
class ScrolledSpriteLayer : public ScrolledBaseLayer {
public:
    // The sprites the row keeps: enough for the layer's width when the layer is as wide as its
    // picture, whatever the offset.
    static constexpr int kRowCount = 2;
    static constexpr int kBatchCapacity = 29;

    ENGINE_CREATE_FUNC(ScrolledSpriteLayer)

    ScrolledSpriteLayer() = default;

    // The base's setup, then the content size of the picture, a new row array, a new batch node of
    // the texture and a first sprite at (0, 0). False when the picture does not load or the batch
    // node cannot be made.
    bool setup(const std::string& imagePath, float speed) override;
    // Stores the negated speed.
    void setScrollSpeed(float speed) override;
    // The base's step; when it goes on, the row is pruned, refilled and moved.
    bool scroll(float dt) override;
    virtual engine::SpriteBatchNode* getSpriteBatchNode() const { return _batchNode.get(); }
    virtual engine::Array* getSprites() const { return _sprites.get(); }

    void initSprites();
    // Replaces the batch node (the old one loses its children and its parent) by one of the texture
    // at (0, 0) under the parent. False, with a log line, when there is none.
    bool initSpriteBatchNode(engine::Texture2D* texture, engine::Node* parent);
    // A sprite of the batch node's texture with the layer's blend function, not yet added; null
    // without batch node.
    engine::Sprite* createBatchSprite() const;
    // Takes every sprite whose rectangle misses the given one out of the row and the batch node.
    void removeSpritesOfScrolledOut(const engine::Rect& rect);
    // Adds sprites next to the last one until the row holds `count`.
    void createSpritesIfShortOfCount(int count);
    void scrollSprites(float dt);

    std::string getDumpClassName() const override { return "ScrolledSpriteLayer"; }

private:
    void addToRow(engine::Sprite* sprite, const engine::Vec2& position);

    engine::RefPtr<engine::SpriteBatchNode> _batchNode;
    engine::RefPtr<engine::Array> _sprites;
};
