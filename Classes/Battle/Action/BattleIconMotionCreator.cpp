/*
 * Keeps the icon motions' ids and names in one table, built anew by each call, and makes motion
 * objects; creation by name first finds the id, so both ways end in the same factory.
 */
#include "Battle/Action/BattleIconMotionCreator.h"

#include "Battle/Action/IdlingIconMotion.h"

// Constructing a motion instantiates the clean-up of its counted members.
#include "engine/actions/ActionInterval.h"
#include "engine/base/Dictionary.h"
#include "engine/skeleton/SkeletonAnimation.h"

std::map<IconMotionID, std::string> BattleIconMotionCreator::motionNames()
{
    return {{kIconMotionIdling, "idling"}};
}

std::string BattleIconMotionCreator::getMotionName(int id)
{
    const std::map<IconMotionID, std::string> names = motionNames();
    const auto found = names.find(static_cast<IconMotionID>(id));
    return found != names.end() ? found->second : "";
}

int BattleIconMotionCreator::motionIDByName(const std::string& name)
{
    for (const auto& [id, text] : motionNames()) {
        if (text == name) {
            return id;
        }
    }
    // 0 is no id of the table, so createByID() answers an unknown name with null.
    return 0;
}

BattleCharacterMotion* BattleIconMotionCreator::createByID(int id)
{
    // A new motion needs a case here as well as a table row.
    if (id != kIconMotionIdling) {
        return nullptr;
    }
    auto* motion = new IdlingIconMotion();
    motion->init();
    motion->autorelease();
    return motion;
}

BattleCharacterMotion* BattleIconMotionCreator::createByName(const std::string& name)
{
    return createByID(motionIDByName(name));
}
