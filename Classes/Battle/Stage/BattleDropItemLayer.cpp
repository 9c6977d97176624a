#include "Battle/Stage/BattleDropItemLayer.h"

#include <algorithm>

BattleDropItemLayer* BattleDropItemLayer::createWithDropItemType(int type)
{
    return engine::finishCreate(new (std::nothrow) BattleDropItemLayer(),
                                [type](BattleDropItemLayer* layer) { return layer->initWithDropItemType(type); });
}

bool BattleDropItemLayer::initWithDropItemType(int type)
{
    if (!engine::Layer::init()) {
        return false;
    }
    _type = type;
    return true;
}

void BattleDropItemLayer::setDropItemNum(int amount, engine::Node* parent, int zOrder)
{
    _amount = amount;
    _itemsParent = parent;
    _itemsZOrder = zOrder;
}

void BattleDropItemLayer::playMovementDrop(float delay, const engine::Vec2& position)
{
    if (_amount <= 0) {
        return;
    }
    _dropDelay = delay;
    _dropPosition = position;
    _phase = PHASE_DROPPING;
}

void BattleDropItemLayer::playMovementCollect(const engine::Vec2& aim, float duration)
{
    playMovementCollect(aim, duration, _amount);
}

void BattleDropItemLayer::playMovementCollect(const engine::Vec2& aim, float duration, int count)
{
    if (_amount <= 0) {
        return;
    }
    _collectAim = aim;
    _collectDuration = duration;
    _collectCount = std::max(count, 1);
    _phase = PHASE_COLLECTING;
}
