/*
 * Builds motions that hold an id and play settings; create() hands them out autoreleased, so a
 * caller that keeps one must retain it.
 */
#include "Battle/Stage/BattleCharacterMotion.h"

#include "Core/Json/DataConverter.h"

#include "engine/base/Dictionary.h"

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

void BattleCharacterMotion::setup(BattleCharacterLayer* /*executor*/, BattleCharacterLayer* /*target*/,
                                  engine::Dictionary* data)
{
    if (data == nullptr) {
        return;
    }
    // The wait flag falls back to its current value but the delay to zero, so a second setup
    // without "Delay" drops the earlier delay.
    _waitFinish = DataConverter::toBool(data->objectForKey("WaitFinish"), _waitFinish);
    _delay = DataConverter::toFloat(data->objectForKey("Delay"), 0.0f);
}
