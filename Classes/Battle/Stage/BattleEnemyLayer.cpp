/*
 * Runs an enemy's death on two timers set at the same start: the drops fall at once, the soul
 * particles come after kSoulDelay, and finishDeadAnimation clears the state after
 * kDeadAnimationDuration. The getters read the amounts to drop from the character's data and give
 * 0 without it.
 */
#include "Battle/Stage/BattleEnemyLayer.h"

#include "Battle/Action/BattleActionDirector.h"

#include "engine/scene/ParticleSystem.h"

namespace {

constexpr const char* kSoulKey = "dead_soul";
constexpr const char* kFinishKey = "finish_dead";

} // namespace

void BattleEnemyLayer::startDeadAnimation()
{
    _dying = true;
    // Particles left from an earlier start go first, so that only one child carries the tag.
    removeChildByTag(kSoulTag, true);
    _soulShown = false;
    scheduleOnce([this](float dt) { addSoulParticles(dt); }, kSoulDelay, kSoulKey);
    // What the enemy leaves falls from it as it dies; a master without a drop item gives no box.
    for (engine::Dictionary* drop : {BattleActionDirector::createSilverCoinDropEffect(_character.get()),
                                     BattleActionDirector::createManaDropEffect(_character.get()),
                                     BattleActionDirector::createTresureBoxDropEffect(_character.get())}) {
        if (drop != nullptr) {
            playDropEffect(drop);
        }
    }
    scheduleOnce([this](float dt) { finishDeadAnimation(dt); }, kDeadAnimationDuration, kFinishKey);
}

void BattleEnemyLayer::addSoulParticles(float /*dt*/)
{
    if (engine::ParticleSystem* soul = engine::ParticleSystem::create("particles/dead_soul_2.plist")) {
        soul->setAutoRemoveOnFinish(true);
        soul->resetSystem();
        addChild(soul, 0, kSoulTag);
    }
    // Set even when the particles could not be created: the flag marks the moment, not the child.
    _soulShown = true;
}

void BattleEnemyLayer::finishDeadAnimation(float /*dt*/)
{
    // Finds nothing when the particles have already removed themselves on finishing.
    removeChildByTag(kSoulTag, true);
    _soulShown = false;
    _dying = false;
}

int BattleEnemyLayer::getTotalNumberBySilverCoin() const
{
    Character* master = _character ? _character->getCharacterData() : nullptr;
    return master ? master->getPoint() : 0;
}

int BattleEnemyLayer::getTotalNumberByMana() const
{
    Character* master = _character ? _character->getCharacterData() : nullptr;
    return master ? master->getMana() : 0;
}

int BattleEnemyLayer::getTotalNumberByTresureBox() const
{
    Character* master = _character ? _character->getCharacterData() : nullptr;
    // One box or none: an ID other than 0 counts as one.
    return master && master->getDropItemID() != 0 ? 1 : 0;
}
