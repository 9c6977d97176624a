#pragma once

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteBatchNode.h"

#include <string>

namespace engine {
class Sprite;
}

// The items of one drop (hearts, crystals, silver coins, mana or a treasure box) that burst from
// a character, spin, bounce and lie on the stage, then fly to whoever collects them, through
// phases 0 made, 1 dropping, 2 dropped, 3 collecting and 4 collected. The item sprites live in a
// batch node on the node the owner names (the stage), not under this node, so the owner may drop
// this node once the collection is over while the last items finish their flight.
class BattleDropItemLayer : public engine::Node {
public:
    enum DROP_ITEM_TYPE : int {
        DROP_ITEM_TYPE_HP = 1,
        DROP_ITEM_TYPE_MP = 2,
        DROP_ITEM_TYPE_SILVER_COIN = 3,
        DROP_ITEM_TYPE_MANA = 4,
        DROP_ITEM_TYPE_TRESURE_BOX = 5,
    };
    enum Phase : int {
        PHASE_NONE = 0,
        PHASE_DROPPING = 1,
        PHASE_DROPPED = 2,
        PHASE_COLLECTING = 3,
        PHASE_COLLECTED = 4,
    };
    static constexpr int kActionTagDrop = 1000;
    static constexpr int kActionTagCollect = 1001;
    // A heart, crystal or treasure-box drop shows one sprite per unit of its amount up to this
    // many, so that a huge amount from the server cannot fill the stage with sprites; the amount
    // itself stays exact. It is also the batch node's capacity.
    static constexpr int kMaxItemSprites = 29;

    ENGINE_CREATE_FUNC(BattleDropItemLayer)

    // A layer of the type in phase 0.
    static BattleDropItemLayer* createWithDropItemType(int type);

    ~BattleDropItemLayer() override;

    bool init() override;
    virtual int getDropItemType() const { return _type; }
    virtual int getDropItemRare() const { return _rare; }
    virtual int getPhase() const { return _phase; }

    // Negative counts as 0.
    void setDropItemRare(int rare) { _rare = rare < 0 ? 0 : rare; }
    // Stores the amount; above 0, makes the items in a new batch node on the parent at the z
    // order. An amount of 0 or less, or a type that is not dropped, makes nothing.
    void setDropItemNum(int amount, engine::Node* parent, int zOrder);
    // Starts the drop after the delay (negative counts as 0) from the position; nothing without
    // items.
    void playMovementDrop(float delay, const engine::Vec2& position);
    // Sends every item (or `count` of them, at least one) to the aim; items already flying are
    // skipped. Nothing without items.
    void playMovementCollect(const engine::Vec2& aim, float duration);
    void playMovementCollect(const engine::Vec2& aim, float duration, int count);
    // No item on the stage still drops (collects); true without items.
    bool isFinishedDropOfAllItems() const { return isFinishedActionOfAllItems(kActionTagDrop); }
    bool isFinishedCollectOfAllItems() const { return isFinishedActionOfAllItems(kActionTagCollect); }
    void setupCompletedDrop() { _phase = PHASE_DROPPED; }
    void setupCompletedCollect();

    // The collect sound of the type, none during the clear direction.
    void playCollectSE();
    // The header's effect of the type, for silver coins, mana and treasure boxes.
    void playCollectEffect(engine::Node* item);
    // An arrived item: every fifth one (from the first) sounds, the header's effect plays and the
    // item goes from the stage.
    void finishCollectActionOfItem(engine::Node* item);

    // Replaces the batch node with one of the picture's texture on the parent; nothing when either
    // is missing.
    void initItemsBatchNode(engine::Node* parent, const char* path);
    void addToItemsBatchNode(engine::Node* node);

    // {"size", "count"} of the sprites of a silver-coin or mana amount; "size" 0.6 and "count"
    // the amount for other types and for amounts no row holds.
    static engine::ValueMap getItemSizeAndDropCount(int type, int amount);
    static const char* getImageDirPathOfItems() { return "images/common"; }

    int getDropItemNum() const { return _dropItemNum; }
    engine::Array* getItems() const { return _items.get(); }
    engine::SpriteBatchNode* getItemsBatchNode() const { return _itemsBatchNode.get(); }

    std::string getDumpClassName() const override { return "BattleDropItemLayer"; }

private:
    // The frame of the type (a treasure box's by its rarity).
    std::string frameNameOfType() const;
    engine::Array* createItemSpritesOfDefault(engine::SpriteBatchNode* batch, const std::string& frameName, float scale,
                                              int count);
    engine::Array* createItemSpritesOfSilverCoin(engine::SpriteBatchNode* batch, const std::string& frameName,
                                                 float scale, int count);
    engine::Sprite* addItemSprite(engine::SpriteBatchNode* batch, engine::SpriteFrame* frame, float scale);
    void playMovementCollect(const engine::Vec2& aim, float duration, int count, engine::Array* items);
    bool isFinishedActionOfAllItems(int tag) const;
    // Stops the items still flying, so that none calls back into a layer that is gone.
    void stopItems();

    int _type = 0;
    int _rare = 0;
    int _phase = PHASE_NONE;
    int _dropItemNum = 0;
    engine::RefPtr<engine::Array> _items;
    engine::RefPtr<engine::SpriteBatchNode> _itemsBatchNode;
};
