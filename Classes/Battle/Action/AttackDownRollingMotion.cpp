/*
 * Prepares a drop beside the target combined with one full turn, on top of the shared set-up. The
 * turn's direction depends on the executor's character type.
 */
#include "Battle/Action/AttackDownRollingMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/Action/BattleMotionSupport.h"
#include "Battle/BattleCharacter.h"
#include "Battle/Stage/BattleCharacterLayer.h"

#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Spawn.h"

namespace {

// The character type of an enemy.
constexpr int kEnemyCharacterType = 2;

} // namespace

void AttackDownRollingMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                                    engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kAttackDownRolling);
    setDataFilePath("attack.json");
    setTextureAtlasPath("character.atlas");
    setLoop(false);
    BattleCharacterMotion::setup(executor, target, settings);
    if (executor != nullptr && target != nullptr) {
        const engine::Vec2 point =
            BattleMotionSupport::approachPoint(*this, executor, target, settings, engine::Vec2(-100.0f, 0.0f));
        const BattleCharacter* character = executor->getCharacter();
        // A layer without a character counts as no enemy and turns by +360 degrees.
        const bool enemy = character != nullptr && character->getCharacterType() == kEnemyCharacterType;
        // Spawn runs both actions together and lasts as long as the longer one: the turn is over
        // at 0.25 seconds, the move at 0.5.
        setActionNodeWithSequence(executor,
                                  engine::Spawn::create(engine::MoveTo::create(0.5f, point),
                                                        engine::RotateBy::create(0.25f, enemy ? -360.0f : 360.0f)));
    }
    // Comes last so that it overrides a name set during the base set-up.
    setActionName(BattleCharacterMotionCreator::getMotionName(BattleCharacterMotionCreator::kAttackFly1));
}
