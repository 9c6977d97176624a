#pragma once

#include "Battle/CharacterCommand.h"
#include "engine/base/Ref.h"

#include <map>
#include <vector>

namespace engine {
class Array;
}

class BattleActionData;
class BattleCharacter;

// Picks the characters one command of an action hits: the side the candidates come from, the
// filters of the command's type, then one, several or all of them by the command's target kind,
// honouring the character the player tapped. Random picks draw on the stage's read position in the
// prepared random list, so a resumed battle picks the same targets. One subclass per command type
// overrides what its type does differently.
class BattleTargetPicker : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(BattleTargetPicker)

    // The picker of a command type (autoreleased); null for a type without one.
    static BattleTargetPicker* createForCommandType(int type);

    virtual bool init();
    // The targets, in hit order (a character may appear more than once); an empty array
    // (autoreleased) when the executor, the command or every candidate is missing.
    virtual engine::Array* pickupTargets(BattleActionData* action, CharacterCommand* command);
    // The candidates: the executor's opponents that can be targeted.
    virtual engine::Array* pickupPreTargets(BattleCharacter* executor, CharacterCommand* command);
    virtual engine::Array* targetsForMine(CharacterCommand* command, engine::Array* candidates,
                                          BattleCharacter* character);
    // The tapped character, else the first candidate.
    virtual engine::Array* targetsForAlone(CharacterCommand* command, engine::Array* candidates,
                                           BattleCharacter* character);
    // The command's execution count of picks: the tapped character first, then uniform picks.
    virtual engine::Array* targetsForMulti(CharacterCommand* command, engine::Array* candidates,
                                           BattleCharacter* character);
    virtual engine::Array* targetsForAll(CharacterCommand* command, engine::Array* candidates);
    // A pick weighted by character number; null when the drawn key names no candidate.
    virtual BattleCharacter* randomChoiceCharacter(engine::Array* candidates, const std::map<int, int>& rates);
    virtual int getActionCharacterNumber() const { return _actionCharacterNumber; }
    virtual int getActionCharacterType() const { return _actionCharacterType; }

    // A uniform pick; null for no candidates.
    BattleCharacter* randomChoiceCharacter(engine::Array* candidates);

protected:
    // The executor's own side (the units, or the running wave's enemies) and the other side, each
    // narrowed to the characters that can be targeted.
    static engine::Array* ownSideOf(BattleCharacter* executor);
    static engine::Array* opponentsOf(BattleCharacter* executor);
    static engine::Array* restrictToEnableTarget(engine::Array* characters);
    // Every effect entry of the command, in its list order.
    static std::vector<CharacterCommand::Effect> effectsOf(const CharacterCommand* command);
    // An autoreleased array of the one character, or an empty one.
    static engine::Array* listOf(BattleCharacter* character);
    // The first candidate.
    static engine::Array* pickOneFirstOfList(engine::Array* candidates);
    // The tapped character, else a uniform pick.
    engine::Array* pickOneRandom(engine::Array* candidates, BattleCharacter* character);
    // `count` picks: the tapped character first, then uniform picks of the candidates.
    engine::Array* pickRandomWithTapped(engine::Array* candidates, BattleCharacter* character, int count);
    // pickOneRandom among the candidates for which carrying the command's effects equals the flag,
    // or among all of them when none is.
    engine::Array* pickOneRandomByStatusEffect(CharacterCommand* command, engine::Array* candidates,
                                               BattleCharacter* character, bool carrying);

private:
    static engine::Array* sideOf(BattleCharacter* executor, bool own);

    int _actionCharacterNumber = 0;
    int _actionCharacterType = 0;
};
