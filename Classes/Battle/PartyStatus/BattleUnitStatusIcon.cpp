#include "Battle/PartyStatus/BattleUnitStatusIcon.h"

#include "Battle/BattleCharacter.h"

BattleUnitStatusIcon* BattleUnitStatusIcon::createWithRect(const engine::Rect& rect)
{
    return engine::finishCreate(new (std::nothrow) BattleUnitStatusIcon(),
                                [&rect](BattleUnitStatusIcon* icon) { return icon->initWithRect(rect); });
}

bool BattleUnitStatusIcon::initWithRect(const engine::Rect& rect)
{
    if (!engine::Layer::init()) {
        return false;
    }
    setPosition(rect.origin);
    setContentSize(rect.size);
    return true;
}

void BattleUnitStatusIcon::setupForDisplayOnly(BattleCharacter* character)
{
    _characterNumber = character ? static_cast<int>(character->getCharacterNumber()) : 0;
    unscheduleUpdate();
}
