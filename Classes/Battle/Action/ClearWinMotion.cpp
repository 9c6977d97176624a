#include "Battle/Action/ClearWinMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/Action/BattleMotionSupport.h"

void ClearWinMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kWinLoop);
    setDataFilePath("attack.json");
    setTextureAtlasPath("character.atlas");
    setLoop(true);
    BattleCharacterMotion::setup(executor, target, settings);
}

void ClearWinMotion::play(engine::Node* node)
{
    engine::SkeletonAnimation* skeleton = BattleMotionSupport::replaceSkeletonNode(*this, node);
    if (skeleton == nullptr) {
        return;
    }
    BattleMotionSupport::playChain(
        skeleton,
        {BattleCharacterMotionCreator::getMotionName(BattleCharacterMotionCreator::kWin),
         BattleCharacterMotionCreator::getMotionName(BattleCharacterMotionCreator::kWinLoop)},
        getLoop());
}

MotionID ClearWinMotion::getID() const
{
    return BattleCharacterMotionCreator::kWinLoop;
}
