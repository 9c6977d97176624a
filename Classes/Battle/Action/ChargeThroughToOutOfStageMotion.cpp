#include "Battle/Action/ChargeThroughToOutOfStageMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/Action/BattleMotionSupport.h"
#include "Battle/Stage/BattleCharacterLayer.h"

#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"

void ChargeThroughToOutOfStageMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                                            engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kChargeThroughToOutOfStage);
    setDataFilePath("attack.json");
    setTextureAtlasPath("character.atlas");
    setLoop(false);
    BattleCharacterMotion::setup(executor, target, settings);
    setActionName(BattleCharacterMotionCreator::getMotionName(BattleCharacterMotionCreator::kAttack3));
    const float duration = BattleMotionSupport::numberSetting(settings, "ActionDuration", 0.4f);
    if (executor != nullptr && target != nullptr) {
        const engine::Vec2 from = executor->getPosition();
        const engine::Vec2 end = from + (target->getPosition() - from) * 3.0f;
        setActionNodeWithSequence(executor, engine::MoveTo::create(duration, end));
    }
    setSkeletonAction(engine::FadeOut::create(duration));
}
