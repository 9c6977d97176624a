#pragma once

#include "Battle/BattleTargetPicker.h"

// Attacks: a unit hits the tapped enemy or the first one; an enemy spreads its hits over the units
// by equal weights.
class AttackTargetPicker : public BattleTargetPicker {
public:
    ENGINE_CREATE_FUNC(AttackTargetPicker)

    engine::Array* targetsForAlone(CharacterCommand* command, engine::Array* candidates,
                                   BattleCharacter* character) override;
    engine::Array* targetsForMulti(CharacterCommand* command, engine::Array* candidates,
                                   BattleCharacter* character) override;
    // One weighted pick.
    virtual engine::Array* targetsForAloneEnemies(CharacterCommand* command, engine::Array* candidates);
    // The execution count of weighted picks; a pick that names no candidate is dropped.
    virtual engine::Array* targetsForMultiEnemies(CharacterCommand* command, engine::Array* candidates);

protected:
    // Each candidate's number weighs 100 / the number of candidates.
    static std::map<int, int> getRatesForUniform(engine::Array* candidates);

private:
    engine::Array* weightedPicks(engine::Array* candidates, int count);
};
