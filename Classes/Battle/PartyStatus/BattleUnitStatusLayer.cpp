#include "Battle/PartyStatus/BattleUnitStatusLayer.h"

#include "Battle/PartyStatus/CommandSelector.h"

BattleUnitStatusLayer::~BattleUnitStatusLayer()
{
    if (_commandsLayer != nullptr) {
        _commandsLayer->release();
    }
}

bool BattleUnitStatusLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    _commandsLayer = CommandSelector::create(CommandSelector::TYPE_CHILDS_PARENT);
    if (_commandsLayer == nullptr) {
        return false;
    }
    _commandsLayer->retain();
    addChild(_commandsLayer);
    return true;
}
