#pragma once

#include "Battle/Stage/BattleCharacterLayer.h"

// The view of one enemy: the base view with the enemy's death (soul particles and drops) and the
// counts of what it leaves to the stage.
class BattleEnemyLayer : public BattleCharacterLayer {
public:
    static constexpr int kSoulTag = 10;
    static constexpr float kSoulDelay = 0.2f;
    static constexpr float kDeadAnimationDuration = 2.0f;

    ENGINE_CREATE_FUNC(BattleEnemyLayer)

    // Enemies keep their skeleton as drawn.
    void setupDataWithCharacter(BattleCharacter* /*character*/) override {}
    // The dying flag, the soul particles after 0.2 seconds, and the end of the death after 2.0.
    void startDeadAnimation() override;
    virtual void finishDeadAnimation(float dt);
    // The dead animation or its soul particles still show.
    bool isPlayingDead() const { return _dying || _soulShown; }

    // What the enemy leaves: its master data's silver coins, mana, and one treasure box when it
    // has a drop item.
    int getTotalNumberBySilverCoin() const;
    int getTotalNumberByMana() const;
    int getTotalNumberByTresureBox() const;

    std::string getDumpClassName() const override { return "BattleEnemyLayer"; }

private:
    void addSoulParticles(float dt);

    bool _dying = false;
    bool _soulShown = false;
};
