#include "Battle/Action/BattleIconMotionCreator.h"

#include "Battle/Action/IdlingIconMotion.h"

IdlingIconMotion* BattleIconMotionCreator::createByID(int id)
{
    return id == 1 ? IdlingIconMotion::create() : nullptr;
}

IdlingIconMotion* BattleIconMotionCreator::createByName(const std::string& name)
{
    return createByID(motionIDByName(name));
}

int BattleIconMotionCreator::motionIDByName(const std::string& name)
{
    return name == "idling" ? 1 : 0;
}

std::string BattleIconMotionCreator::getMotionName(int id)
{
    return id == 1 ? "idling" : "";
}
