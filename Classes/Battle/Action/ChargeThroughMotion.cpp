#include "Battle/Action/ChargeThroughMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/Action/BattleMotionSupport.h"
#include "Battle/Stage/BattleCharacterLayer.h"

#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"

void ChargeThroughMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                                engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kChargeThrough);
    setDataFilePath("attack.json");
    setTextureAtlasPath("character.atlas");
    setLoop(false);
    BattleCharacterMotion::setup(executor, target, settings);
    setActionName(BattleCharacterMotionCreator::getMotionName(BattleCharacterMotionCreator::kAttack3));
    const float duration = BattleMotionSupport::numberSetting(settings, "ActionDuration", 0.2f);
    if (executor != nullptr && target != nullptr) {
        const engine::Vec2 end =
            BattleMotionSupport::approachPoint(*this, executor, target, settings, engine::Vec2(100.0f, 0.0f));
        setActionNodeWithSequence(executor, engine::MoveTo::create(duration, end));
    }
    setSkeletonAction(engine::Sequence::create(engine::FadeOut::create(duration), engine::FadeIn::create(0.1f)));
}
