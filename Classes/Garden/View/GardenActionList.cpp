/*
 * Turns action ids into action objects and makes the weighted random choices. An id goes through
 * createActionById into a table of factories; a random pick first draws an id from weighted
 * groups, then takes the same path. The group tables are built on first use and shared from then
 * on.
 */
#include "Garden/View/GardenActionList.h"

#include "Battle/BattleLogics.h"
#include "Garden/View/GardenActionActor.h"
#include "Garden/View/GardenActionAttackNormal1.h"
#include "Garden/View/GardenActionAttackNormal2.h"
#include "Garden/View/GardenActionAttackNormal3.h"
#include "Garden/View/GardenActionCombo.h"
#include "Garden/View/GardenActionDamage.h"
#include "Garden/View/GardenActionDash.h"
#include "Garden/View/GardenActionDead.h"
#include "Garden/View/GardenActionDependenceParameter.h"
#include "Garden/View/GardenActionDirector.h"
#include "Garden/View/GardenActionEntry.h"
#include "Garden/View/GardenActionEventObserver.h"
#include "Garden/View/GardenActionIdling.h"
#include "Garden/View/GardenActionIdlingAttack.h"
#include "Garden/View/GardenActionIdlingMagic.h"
#include "Garden/View/GardenActionJump.h"
#include "Garden/View/GardenActionList.h"
#include "Garden/View/GardenActionNoReaction.h"
#include "Garden/View/GardenActionParalysis.h"
#include "Garden/View/GardenActionPetrify.h"
#include "Garden/View/GardenActionPinch.h"
#include "Garden/View/GardenActionPoison.h"
#include "Garden/View/GardenActionPowerUp.h"
#include "Garden/View/GardenActionSleep.h"
#include "Garden/View/GardenActionTurnAndDash.h"
#include "Garden/View/GardenActionTurnBack.h"
#include "Garden/View/GardenActionWalk.h"
#include "Garden/View/GardenActionWin.h"
#include "engine/platform/Random.h"

#include <algorithm>

namespace {

using ActionID = GardenAction::ActionID;
using Factory = GardenAction* (*)();

// Gives every class the one function type the table needs: T::create returns a T*, which converts
// to GardenAction* here.
template <typename T> GardenAction* make()
{
    return T::create();
}

// The class of each id, at index id - 1.
constexpr Factory kFactories[] = {
    make<GardenActionDependenceParameter>,
    make<GardenActionNoReaction>,
    make<GardenActionIdling>,
    make<GardenActionIdlingAttack>,
    make<GardenActionIdlingMagic>,
    make<GardenActionWalk>,
    make<GardenActionDash>,
    make<GardenActionJump>,
    make<GardenActionWin>,
    make<GardenActionEntry>,
    make<GardenActionAttackNormal1>,
    make<GardenActionAttackNormal2>,
    make<GardenActionAttackNormal3>,
    make<GardenActionCombo>,
    make<GardenActionDamage>,
    make<GardenActionPoison>,
    make<GardenActionParalysis>,
    make<GardenActionSleep>,
    make<GardenActionPetrify>,
    make<GardenActionPowerUp>,
    make<GardenActionPinch>,
    make<GardenActionTurnBack>,
    make<GardenActionTurnAndDash>,
    make<GardenActionDead>,
};
// Catches a missing or extra row at compile time, but not two swapped rows, which would make the
// wrong class for both ids.
static_assert(std::size(kFactories) == GardenAction::kLastActionID);

} // namespace

bool GardenActionList::init()
{
    return true;
}

GardenAction* GardenActionList::createActionById(int id)
{
    // The range is checked first because the id becomes an array index: id 1 reads index 0 and id
    // 24 reads index 23.
    if (id < GardenAction::kFirstActionID || id > GardenAction::kLastActionID) {
        return GardenActionNoReaction::create();
    }
    return kFactories[id - 1]();
}

GardenAction* GardenActionList::pickById(int id)
{
    return createActionById(id);
}

GardenAction* GardenActionList::pickRandom()
{
    return pickById(pickRandomActionID());
}

GardenAction::ActionID GardenActionList::pickRandomActionID()
{
    return chooseFromGroups(randomActionGroups(), GardenAction::kIdling);
}

const GardenActionList::Groups& GardenActionList::randomActionGroups()
{
    // The weights add up to 100, so they read as percentages; Win, Combo and Pinch share their 20
    // evenly, about 6.7 each.
    static const Groups groups = {
        {1, {10, {GardenAction::kPowerUp, GardenAction::kSleep}}},
        {2, {20, {GardenAction::kWin, GardenAction::kCombo, GardenAction::kPinch}}},
        {3, {30, {GardenAction::kWalk, GardenAction::kDash}}},
        {4, {40, {GardenAction::kIdling}}},
    };
    return groups;
}

const GardenActionList::Groups& GardenActionList::tappedActionGroups()
{
    // Combo takes 80 of a total weight of 100, and the two ready poses share the other 20, so 10
    // each.
    static const Groups groups = {
        {1, {80, {GardenAction::kCombo}}},
        {2, {20, {GardenAction::kIdlingAttack, GardenAction::kIdlingMagic}}},
    };
    return groups;
}

GardenAction::ActionID GardenActionList::chooseFromGroups(const Groups& groups, ActionID whenEmpty)
{
    // The weights keep their group numbers as keys, so the drawn number can be looked up in groups
    // directly.
    std::map<int, int> rates;
    for (const auto& [number, group] : groups) {
        rates[number] = group.rate;
    }
    const auto chosen = groups.find(BattleLogics::randomChoiceFromRate(rates));
    // A drawn number that matches no group ends here too, so the lookup result is never
    // dereferenced at the end of the map.
    if (chosen == groups.end() || chosen->second.ids.empty()) {
        return whenEmpty;
    }
    return memberOf(chosen->second.ids, engine::Random::lrand48Fraction(), whenEmpty);
}

GardenAction::ActionID GardenActionList::memberOf(const std::vector<ActionID>& ids, double u, ActionID whenEmpty)
{
    if (ids.empty()) {
        return whenEmpty;
    }
    const int count = static_cast<int>(ids.size());
    // With three ids, u = 0.95 gives int(1 + 28.5) = 29, and 29 % 3 takes index 2; u = 0 gives k =
    // 1, so index 1 and not 0. The cap matters only if u reaches 1: k would be 31 and is held at
    // 30, which keeps the shares equal.
    const int k = std::min(10 * count, static_cast<int>(1.0 + u * 10.0 * count));
    return ids[static_cast<std::size_t>(k % count)];
}
