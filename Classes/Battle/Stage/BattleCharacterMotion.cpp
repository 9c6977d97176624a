#include "Battle/Stage/BattleCharacterMotion.h"

BattleCharacterMotion* BattleCharacterMotion::create(int motionId)
{
    auto* motion = new BattleCharacterMotion();
    if (!motion->initWithId(motionId)) {
        delete motion;
        return nullptr;
    }
    motion->autorelease();
    return motion;
}

bool BattleCharacterMotion::initWithId(int motionId)
{
    _id = motionId;
    return true;
}

std::string BattleCharacterMotion::getActionName() const
{
    return "motion_" + std::to_string(_id);
}
