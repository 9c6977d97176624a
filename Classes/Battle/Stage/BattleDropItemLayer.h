#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

// The items of one drop (hearts, crystals, silver coins, mana or a treasure box) that burst from
// a character and fly to whoever collects them, through phases 0 made, 1 dropping, 2 dropped,
// 3 collecting and 4 collected. This form draws no items: each movement is over as soon as it
// starts, so the phases pass as the drop-item layer polls them.
class BattleDropItemLayer : public engine::Layer {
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

    // A layer of the type in phase 0.
    static BattleDropItemLayer* createWithDropItemType(int type);

    virtual bool initWithDropItemType(int type);

    // Negative counts as 0.
    void setDropItemRare(int rare) { _rare = rare < 0 ? 0 : rare; }
    // The amount, the node the items go on and their z order.
    void setDropItemNum(int amount, engine::Node* parent, int zOrder);
    // Starts the drop after the delay from the position; nothing without items.
    void playMovementDrop(float delay, const engine::Vec2& position);
    // Sends every item (or `count` of them, at least one) to the aim.
    void playMovementCollect(const engine::Vec2& aim, float duration);
    void playMovementCollect(const engine::Vec2& aim, float duration, int count);
    bool isFinishedDropOfAllItems() const { return true; }
    bool isFinishedCollectOfAllItems() const { return true; }
    void setupCompletedDrop() { _phase = PHASE_DROPPED; }
    void setupCompletedCollect() { _phase = PHASE_COLLECTED; }

    int getPhase() const { return _phase; }
    int getDropItemType() const { return _type; }
    int getDropItemRare() const { return _rare; }
    int getDropItemNum() const { return _amount; }
    engine::Node* getItemsParent() const { return _itemsParent; }
    int getItemsZOrder() const { return _itemsZOrder; }
    const engine::Vec2& getDropPosition() const { return _dropPosition; }
    float getDropDelay() const { return _dropDelay; }
    const engine::Vec2& getCollectAim() const { return _collectAim; }
    float getCollectDuration() const { return _collectDuration; }
    int getCollectCount() const { return _collectCount; }

    std::string getDumpClassName() const override { return "BattleDropItemLayer"; }

private:
    int _type = 0;
    int _phase = PHASE_NONE;
    int _rare = 0;
    int _amount = 0;
    // The stage layer, which outlives its drops; not counted.
    engine::Node* _itemsParent = nullptr;
    int _itemsZOrder = 0;
    engine::Vec2 _dropPosition;
    float _dropDelay = 0.0f;
    engine::Vec2 _collectAim;
    float _collectDuration = 0.0f;
    int _collectCount = 0;
};
