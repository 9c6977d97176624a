/*
 * Turns ids into kind objects and text codes into ids for two separate families, buffs and
 * abnormals. The code maps are built from the objects themselves, so a new kind needs both a case
 * in newById and an entry in getIDList. Both families count from 1, so an id means something only
 * together with its family: 1 is attack in one and poison in the other.
 */
#include "Battle/StatusEffect.h"

#include <algorithm>
#include <new>

namespace {

// The code-to-id map of a list of kinds, from one object of each.
template <typename Kind> std::map<std::string, int> mapOf(const std::vector<int>& ids)
{
    std::map<std::string, int> map;
    for (int id : ids) {
        Kind* kind = Kind::newById(id);
        // Null comes from an id without a case or from a failed allocation; such an id is left
        // out, and deleting null does nothing.
        if (kind) {
            map.emplace(kind->getCode(), kind->getID());
        }
        delete kind;
    }
    return map;
}

int idOfCode(const std::map<std::string, int>& map, const std::string& code)
{
    // The match is exact, case included: in the buff map "wall" gives 6 and "Wall" gives 0. No
    // kind has id 0, so it can stand for not found.
    auto found = map.find(code);
    return found == map.end() ? 0 : found->second;
}

} // namespace

StatusEffect::Buff* StatusEffect::Buff::newById(int id)
{
    switch (id) {
    case ATTACK:
        return new (std::nothrow) Attack();
    case DEFENSE:
        return new (std::nothrow) Defense();
    case RECOVERY:
        return new (std::nothrow) Recovery();
    case SPEED:
        return new (std::nothrow) Speed();
    case RESIST:
        return new (std::nothrow) Resist();
    case WALL:
        return new (std::nothrow) Wall();
    default:
        return nullptr;
    }
}

bool StatusEffect::Buff::isContains(const std::vector<int>& list, int id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

const std::vector<int>& StatusEffect::Buff::getIDList()
{
    static const std::vector<int> ids{ATTACK, DEFENSE, RECOVERY, SPEED, RESIST, WALL};
    return ids;
}

bool StatusEffect::Buff::isEffectiveToUnit(int id)
{
    // Relies on the unit buffs being numbered without gaps from ATTACK to RESIST; a new one
    // numbered after WALL would be missed.
    return id >= ATTACK && id <= RESIST;
}

bool StatusEffect::Buff::isEffectiveToParty(int id)
{
    return id == WALL;
}

const std::map<std::string, int>& StatusEffect::Buff::getIDMapByTypeString()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::map<std::string, int> map = mapOf<Buff>(getIDList());
    return map;
}

int StatusEffect::Buff::convertToId(const std::string& code)
{
    return idOfCode(getIDMapByTypeString(), code);
}

StatusEffect::Abnormal* StatusEffect::Abnormal::newById(int id)
{
    switch (id) {
    case POISON:
        return new (std::nothrow) Poison();
    case PARALYSIS:
        return new (std::nothrow) Paralysis();
    case SLEEP:
        return new (std::nothrow) Sleep();
    case PETRIFY:
        return new (std::nothrow) Petrify();
    case REGENE:
        return new (std::nothrow) Regene();
    case SILENCE:
        return new (std::nothrow) Silence();
    default:
        return nullptr;
    }
}

const std::vector<int>& StatusEffect::Abnormal::getIDList()
{
    static const std::vector<int> ids{POISON, PARALYSIS, SLEEP, PETRIFY, REGENE, SILENCE};
    return ids;
}

const std::map<std::string, int>& StatusEffect::Abnormal::getIDMapByTypeString()
{
    static const std::map<std::string, int> map = mapOf<Abnormal>(getIDList());
    return map;
}

int StatusEffect::Abnormal::convertToId(const std::string& code)
{
    // Searches this family only: "regene" gives 5, while the buff code "atk" gives 0.
    return idOfCode(getIDMapByTypeString(), code);
}
