#include "Battle/PartyStatus/BattleAddedEffectsLayer.h"

#include "Battle/BattleCharacter.h"

bool BattleAddedEffectsLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    return true;
}

void BattleAddedEffectsLayer::setupForCharacterLayer(BattleCharacter* character)
{
    if (character == nullptr) {
        return;
    }
    if (character->isUnit()) {
        setScale(0.6f, 0.6f);
        return;
    }
    setPositionX(-getPositionX());
    setScale(-0.6f, 0.6f);
}
