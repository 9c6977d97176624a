#pragma once

#include "Battle/BattleEnemy.h"
#include "Battle/BattleUnit.h"
#include "Battle/CharacterCommand.h"

#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
}

// What the test unit and the test enemy add to their battle class: one command chosen on a test
// screen, an agility and an AT speed the screens can set, the AT progress of the last frame for
// the AT gauge test, and HP that never falls, so that a test battle never ends by itself.
template <typename Base> class TestBattleCharacter : public Base {
public:
    // The AT speed factor a new test character runs at; a negative factor means this one too.
    static constexpr float kDefaultATSpeed = 0.0005f;
    // The agility after buffs stays within these bounds.
    static constexpr float kMinAgility = -9999.0f;
    static constexpr float kMaxAgility = 140.0f;

    // The normal set-up, then the test record (999999 HP, 100 MP, one attack), full HP, the
    // default AT speed and the character's own agility as the test agility.
    void setupWithData(engine::Dictionary* data) override;
    // The command chosen on a test screen; before one is chosen, the battle's own choice, so that
    // a character that acts before the developer picks still has a command to use.
    CharacterCommand* getSelectedCommand() override;
    // |140 - agility after buffs| (1 when 0) times the test AT speed.
    float getProgressSpeed() const override;
    // The test agility with the agility buffs, within -9999 .. 140.
    float getAgilityWithApplyBuffEffect() const override;
    // Damage counts as 0: HP stays, only a character already at 0 HP dies.
    void receiveDamage(int damage) override;
    // The normal update; its progress is kept as the test progress wait.
    int updateWait(float dt) override;

    // The chosen command (none before one is chosen).
    virtual CharacterCommand* getSelectedCommand() const { return _selectedCommand.get(); }
    virtual float getTestAgility() const { return _testAgility; }
    virtual void setTestAgility(float agility) { _testAgility = agility; }
    virtual float getTestATSpeed() const { return _testATSpeed; }
    virtual void setTestATSpeed(float speed) { _testATSpeed = speed; }
    virtual float getTestProgressWait() const { return _testProgressWait; }
    virtual void setTestProgressWait(float wait) { _testProgressWait = wait; }

    // Keeps the command and makes it the character's only one; none keeps the list as it is.
    void setSelectedCommand(CharacterCommand* command);

private:
    engine::RefPtr<CharacterCommand> _selectedCommand;
    float _testAgility = -1.0f;
    float _testATSpeed = -1.0f;
    float _testProgressWait = 0.0f;
};

extern template class TestBattleCharacter<BattleUnit>;
extern template class TestBattleCharacter<BattleEnemy>;
