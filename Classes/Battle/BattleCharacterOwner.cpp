/*
 * Keeps one program-wide pointer to the battle that answers for its characters, and supplies
 * neutral answers when there is none. Callers go through current, which picks the installed owner
 * or a shared fallback, so they need no null check on the owner itself.
 */
#include "Battle/BattleCharacterOwner.h"

namespace {

// The answers outside any battle.
class NoBattle final : public BattleCharacterOwner {};

BattleCharacterOwner* installed = nullptr;

} // namespace

BattleCharacterOwner& BattleCharacterOwner::current()
{
    // Built on the first call and kept until the program ends, so a reference to it does not
    // dangle.
    static NoBattle none;
    return installed ? *installed : none;
}

void BattleCharacterOwner::setCurrent(BattleCharacterOwner* owner)
{
    installed = owner;
}

// The comparison matters when another owner has since been installed: destroying the earlier one
// then leaves the newer one in place.
BattleCharacterOwner::~BattleCharacterOwner()
{
    // An owner that forgot to uninstall itself must not be asked after it is gone.
    if (installed == this) {
        installed = nullptr;
    }
}

engine::Array* BattleCharacterOwner::getCommandsMasterDataByCharacter(BattleCharacter*)
{
    return nullptr;
}

CharacterCommand* BattleCharacterOwner::getCommandMasterDataByID(int)
{
    return nullptr;
}

int BattleCharacterOwner::getCountMaxOfForcingCommand(Character*)
{
    return 0;
}

int BattleCharacterOwner::getRunningBattleDataIndex()
{
    return 0;
}

std::map<int, std::vector<float>> BattleCharacterOwner::getConvertedStartWaitsOfRunningBattle()
{
    return {};
}

void BattleCharacterOwner::setDeadSomeoneInAction(bool)
{
}

void BattleCharacterOwner::setNeedChangeUnitPhase(bool)
{
}

engine::Array* BattleCharacterOwner::getUnits()
{
    return nullptr;
}

engine::Array* BattleCharacterOwner::getEnemiesOfBattle(int)
{
    return nullptr;
}

engine::Array* BattleCharacterOwner::getAllCharactersInBattle()
{
    return nullptr;
}
