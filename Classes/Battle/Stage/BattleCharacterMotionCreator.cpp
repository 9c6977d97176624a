#include "Battle/Stage/BattleCharacterMotionCreator.h"

#include "Battle/Stage/BattleCharacterMotion.h"

BattleCharacterMotion* BattleCharacterMotionCreator::createByID(int id)
{
    return BattleCharacterMotion::create(id >= 1 && id <= 60 ? id : kIdling);
}
