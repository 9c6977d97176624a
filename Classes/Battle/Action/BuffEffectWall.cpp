#include "Battle/Action/BuffEffectWall.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/layout/AnimationManager.h"

#include <cstring>

namespace Battle {

engine::Dictionary* BuffEffectWall::createSetupData()
{
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create("ccbi/effects/buff/wall.ccbi"), "Filepath");
    data->setObject(engine::String::create("ccb_on_stage"), "Name");
    data->setObject(engine::Float::create(3600.0f), "Duration");
    return data;
}

void BuffEffectWall::setup(engine::Dictionary* data)
{
    BattleCCBEffectStage::setup(data);
    // The layout's root would hear the timelines and do nothing with them; the wall must hear its
    // "finish", or a dismissed wall would stay on the stage for the rest of its hour.
    if (_animationManager != nullptr) {
        _animationManager->setDelegate(this);
    }
}

void BuffEffectWall::completedAnimationSequenceNamed(const char* name)
{
    if (name != nullptr && std::strcmp(name, "finish") == 0) {
        // The stage may hold the last reference; the wall outlives the step that reports to it.
        retain();
        autorelease();
        removeFromParentAndCleanup(true);
    }
}

void BuffEffectWall::appear()
{
    runAnimationForTimeLine("ignition");
}

void BuffEffectWall::dismiss()
{
    runAnimationForTimeLine("disapper");
}

void BuffEffectWall::react()
{
    if (getPlayingTimeLineName() != "hit") {
        runAnimationForTimeLine("hit");
    }
}

} // namespace Battle
