/*
 * Fills, searches, filters and sorts lists of units. Server data comes first through
 * initUnitsWithParameter, which also gives each unit its master card id; assignMaster uses that id
 * to find the master record, and calculationUnitStatus then needs both parts. Filtering only
 * changes a unit's valid flag and removes nothing from the array. The sorts by id turn the id into
 * a key function and share one comparison, whose direction comes from a static flag common to all
 * containers.
 */
#include "QOX/Unit/QOXUnitContainer.h"

#include "Core/Json/DataConverter.h"
#include "QOX/Common/QOXRecordList.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitFilter.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/Log.h"

#include <string>

// Read on each comparison, so it must not change while a sort is running. It starts as descending.
bool QOXUnitContainer::isDescOrder = true;

namespace {

const char* const kTag = "QOXUnitContainer";

// Calls `each` for every unit of the array, up to its first element that is no unit.
template <typename Each> void forEachUnit(engine::Array* units, Each each)
{
    for (QOXUnit* unit : QOXRecordList::records<QOXUnit>(units)) {
        each(unit);
    }
}

// The value a sort compares; in the descending direction the larger value goes first.
using SortKey = long long (*)(const QOXUnit*);

// 1 first, then 2, then every other party value, all of those alike.
long long partyRank(int inDeck)
{
    return inDeck == 1 ? 0 : inDeck == 2 ? 1 : 2;
}

// Negated so that the descending direction puts smaller attributes first: 1 becomes -1, which
// beats -3. Widening before the minus keeps the smallest int from overflowing.
long long attributeKey(const QOXUnit* u) { return -static_cast<long long>(u->getMaster().attribute); }
long long rareKey(const QOXUnit* u) { return u->getMaster().rare; }
long long costKey(const QOXUnit* u) { return u->getParameter().cost; }
long long levelKey(const QOXUnit* u) { return u->getParameter().lv; }
long long hpKey(const QOXUnit* u) { return u->getParameter().hp; }
long long attackKey(const QOXUnit* u) { return u->getParameter().atk; }
long long defenceKey(const QOXUnit* u) { return u->getParameter().def; }
long long recoveryKey(const QOXUnit* u) { return u->getParameter().re; }
long long speedKey(const QOXUnit* u) { return u->getParameter().spd; }
// The member card id stands in for the creation time, a larger id counting as newer.
long long createDateKey(const QOXUnit* u) { return u->getParameter().t_member_card_id; }
// Party values 1, 2 and 0 become 0, -1 and -2, so party 1 leads in the descending direction.
long long partyKey(const QOXUnit* u) { return -partyRank(u->getParameter().in_deck); }
long long getExpKey(const QOXUnit* u) { return u->getParameter().obtain_exp; }
long long cardIdKey(const QOXUnit* u) { return -static_cast<long long>(u->getMaster().m_card_id); }
long long sortKey(const QOXUnit* u) { return -static_cast<long long>(u->getMaster().sort); }

// The fixed tie-break of equal keys: higher rare, then smaller master sort, then the newer unit.
bool compareByCommon(const QOXUnit* a, const QOXUnit* b)
{
    // None of these steps looks at isDescOrder, so ties keep the same order in both directions.
    // Two units equal in all three values give false both ways, as a sort's comparison must.
    const int rareA = a->getMaster().rare;
    const int rareB = b->getMaster().rare;
    if (rareA != rareB) {
        return rareA > rareB;
    }
    const int sortA = a->getMaster().sort;
    const int sortB = b->getMaster().sort;
    if (sortA != sortB) {
        return sortA < sortB;
    }
    return a->getParameter().t_member_card_id > b->getParameter().t_member_card_id;
}

// Top priority first (either direction), then the key (turned round in the ascending direction
// when `invertible`), then the fixed tie-break.
bool compareByKey(const QOXUnit* a, const QOXUnit* b, SortKey key, bool invertible)
{
    if (a == nullptr || b == nullptr) {
        return false;
    }
    // Compared before the direction is considered, so a placeholder (100) stays ahead of ordinary
    // units (0) in an ascending list too.
    const int priorityA = a->getSortOrderOfTopPriority();
    const int priorityB = b->getSortOrderOfTopPriority();
    if (priorityA != priorityB) {
        return priorityA > priorityB;
    }
    const long long keyA = key(a);
    const long long keyB = key(b);
    // Equal keys must leave here: the inversion below would otherwise answer true for both (a, b)
    // and (b, a), which breaks the ordering a sort relies on.
    if (keyA == keyB) {
        return compareByCommon(a, b);
    }
    const bool before = keyA > keyB;
    // Descending keeps `before` and ascending flips it. For levels 30 and 10, `before` is true:
    // descending puts 30 first, while ascending returns false and 10 goes first.
    return invertible ? before != !QOXUnitContainer::isDescOrder : before;
}

// An id without a key gives null, which comparatorOfSortId turns into an empty function and
// sortBySortId into false. A new sort id needs a case here.
SortKey keyOfSortId(int sortId)
{
    switch (sortId) {
    case 1:
        return attributeKey;
    case 2:
        return rareKey;
    case 3:
        return costKey;
    case 4:
        return levelKey;
    case 5:
        return hpKey;
    case 6:
        return attackKey;
    case 7:
        return defenceKey;
    case 8:
        return recoveryKey;
    case 9:
        return speedKey;
    case 10:
        return createDateKey;
    case 20:
        return partyKey;
    case 21:
        return getExpKey;
    default:
        return nullptr;
    }
}

} // namespace

// Record i is filled from element i of the server array. A null array returns early and leaves the
// current list alone. Without an assigner, plain QOXUnit records are made.
void QOXUnitContainer::initUnitsWithParameter(engine::Array* units, ContentsCreationAssigner* assigner)
{
    if (units == nullptr) {
        return;
    }
    engine::Array* records =
        initContentsList(static_cast<int>(units->count()), assigner ? assigner : QOXRecordList::creation<QOXUnit>());
    if (records == nullptr) {
        return;
    }
    // Bounded by both counts, as the list of records might not match the server array in length.
    for (std::size_t i = 0; i < records->count() && i < units->count(); ++i) {
        auto* unit = dynamic_cast<QOXUnit*>(records->getObjectAtIndex(i));
        if (unit == nullptr) {
            // Skips just this index, so the later records still line up with their own elements.
            engine::Log::writef(engine::LogLevel::Error, kTag, "record %zu is not a unit; it is left unread", i);
            continue;
        }
        engine::Dictionary* owned = DataConverter::toDictionaryObject(units->getObjectAtIndex(i));
        unit->setParameter(owned);
        // Must happen before assignMaster, which looks up the master record by this id.
        unit->assignMasterCardId(owned);
    }
}

// Builds a list straight from the master table, one record for each entry, with no server data
// involved. A null or empty table returns before the list is touched.
void QOXUnitContainer::initUnitsWithMaster(engine::Dictionary* masters, ContentsCreationAssigner* assigner)
{
    if (masters == nullptr || masters->count() == 0) {
        return;
    }
    engine::Array* records =
        initContentsList(static_cast<int>(masters->count()), assigner ? assigner : QOXRecordList::creation<QOXUnit>());
    if (records != nullptr) {
        QOXRecordList::assignMasters<QOXUnit>(records, masters);
    }
}

void QOXUnitContainer::assignMaster(engine::Dictionary* masters, engine::Array* units)
{
    if (masters == nullptr || units == nullptr) {
        return;
    }
    forEachUnit(units, [masters](QOXUnit* unit) {
        // The table is keyed by the id as decimal text, so card 1203 is looked up under "1203".
        const std::string key = std::to_string(unit->getMaster().m_card_id);
        unit->setMaster(DataConverter::toDictionaryObject(masters->objectForKey(key)));
    });
}

// Run this after assignMaster: a unit whose master record was never read gets no computed stats.
void QOXUnitContainer::calculationUnitStatus(engine::Array* units)
{
    forEachUnit(units, [](QOXUnit* unit) { unit->calculationStatus(); });
}

QOXUnit* QOXUnitContainer::getUnitById(int id) const
{
    // The cast gives null both for a missing id and for a content that is not a unit.
    return dynamic_cast<QOXUnit*>(getContentsById(id));
}

QOXUnit* QOXUnitContainer::getUnitById(int id, int& index) const
{
    QOXUnit* unit = getUnitById(id);
    // The index is written on failure too, so a caller never keeps a stale one.
    index = unit ? unit->getIndex() : Contents::DATA_ID_INVALID;
    return unit;
}

engine::Array* QOXUnitContainer::getUnitsById(const std::vector<int>& ids) const
{
    return getContentsByIds(ids, false);
}

engine::Array* QOXUnitContainer::getUnitsByIdWithInvalid(const std::vector<int>& ids) const
{
    return getContentsByIds(ids, true);
}

QOXUnit* QOXUnitContainer::getUnitByMemberCardId(long long memberCardId) const
{
    QOXUnit* found = nullptr;
    forEachUnit(getUnits(), [&](QOXUnit* unit) {
        // The walk can't be stopped from inside the callback, so this check keeps the first match
        // when several units share the id.
        if (found == nullptr && unit->getParameter().t_member_card_id == memberCardId) {
            found = unit;
        }
    });
    return found;
}

QOXUnit* QOXUnitContainer::getLeaderUnit() const
{
    QOXUnit* found = nullptr;
    forEachUnit(getUnits(), [&](QOXUnit* unit) {
        if (found == nullptr && unit->isLeader()) {
            found = unit;
        }
    });
    return found;
}

engine::Array* QOXUnitContainer::getUnitsByCardId(int mCardId) const
{
    // No match gives an empty array, not null; existUnit reads the count without a check and
    // depends on that.
    engine::Array* found = engine::Array::create();
    forEachUnit(getUnits(), [&](QOXUnit* unit) {
        if (unit->getMaster().m_card_id == mCardId) {
            found->addObject(unit);
        }
    });
    return found;
}

bool QOXUnitContainer::existUnit(int mCardId) const
{
    return getUnitsByCardId(mCardId)->count() > 0;
}

void QOXUnitContainer::updateLeader(long long memberCardId)
{
    // The old flags are cleared first, so at most one unit ends up as leader. An unknown id leaves
    // the list with no leader.
    forEachUnit(getUnits(), [](QOXUnit* unit) { unit->setLeaderStatus(false); });
    if (QOXUnit* leader = getUnitByMemberCardId(memberCardId)) {
        leader->setLeaderStatus(true);
    }
}

void QOXUnitContainer::filter(engine::Array* units, QOXUnitFilter* unitFilter)
{
    if (unitFilter == nullptr) {
        return;
    }
    forEachUnit(units, [unitFilter](QOXUnit* unit) {
        // Only units still valid are tested, so successive filters combine as "and": one rejected
        // by the first filter stays out even if the second would accept it. Units that are no
        // filter target keep their flag. Call resetFilter before applying a different set of
        // filters.
        if (unit->isValid() && unit->isFilterTarget()) {
            unit->setValid(unitFilter->isValid(unit));
        }
    });
}

void QOXUnitContainer::filter(engine::Array* units, engine::Array* filters)
{
    if (filters == nullptr) {
        return;
    }
    for (engine::Ref* object : *filters) {
        auto* unitFilter = dynamic_cast<QOXUnitFilter*>(object);
        if (unitFilter == nullptr) {
            // The first element that is no filter ends the run; filters before it have already
            // taken effect.
            return;
        }
        filter(units, unitFilter);
    }
}

void QOXUnitContainer::resetFilter(engine::Array* units)
{
    forEachUnit(units, [](QOXUnit* unit) { unit->setValid(true); });
}

QOXUnitContainer::UnitLessThan QOXUnitContainer::comparatorOfSortId(int sortId)
{
    SortKey key = keyOfSortId(sortId);
    if (key == nullptr) {
        return {};
    }
    // Captures only the key. The direction is read when the comparison runs, so a stored
    // comparator follows later changes of isDescOrder.
    return [key](QOXUnit* a, QOXUnit* b) { return compareByKey(a, b, key, true); };
}

bool QOXUnitContainer::compareByCardId(QOXUnit* a, QOXUnit* b)
{
    // The false makes this ignore isDescOrder: smaller card ids come first in both directions,
    // since the key is negated.
    return compareByKey(a, b, cardIdKey, false);
}

bool QOXUnitContainer::compareBySort(QOXUnit* a, QOXUnit* b)
{
    return compareByKey(a, b, sortKey, false);
}

void QOXUnitContainer::sortWith(engine::Array* units, const UnitLessThan& lessThan)
{
    // Only unit records reach the order: anything else would have no place in it.
    QOXRecordList::sort<QOXUnit>(*this, units, lessThan, kTag);
}

bool QOXUnitContainer::sortBySortId(int sortId, engine::Array* units)
{
    UnitLessThan lessThan = comparatorOfSortId(sortId);
    if (!lessThan) {
        // An unknown sort id leaves the array in its present order and tells the caller so.
        return false;
    }
    sortWith(units, lessThan);
    return true;
}

// These shorthands drop the result because their ids all have a case in keyOfSortId; the numbers
// here and there must be changed together.
void QOXUnitContainer::sortByAttribute(engine::Array* units) { sortBySortId(1, units); }
void QOXUnitContainer::sortByRare(engine::Array* units) { sortBySortId(2, units); }
void QOXUnitContainer::sortByCost(engine::Array* units) { sortBySortId(3, units); }
void QOXUnitContainer::sortByLevel(engine::Array* units) { sortBySortId(4, units); }
void QOXUnitContainer::sortByHp(engine::Array* units) { sortBySortId(5, units); }
void QOXUnitContainer::sortByAttack(engine::Array* units) { sortBySortId(6, units); }
void QOXUnitContainer::sortByDefence(engine::Array* units) { sortBySortId(7, units); }
void QOXUnitContainer::sortByRecovery(engine::Array* units) { sortBySortId(8, units); }
void QOXUnitContainer::sortBySpeed(engine::Array* units) { sortBySortId(9, units); }
void QOXUnitContainer::sortByCreateDate(engine::Array* units) { sortBySortId(10, units); }
void QOXUnitContainer::sortByParty(engine::Array* units) { sortBySortId(20, units); }
void QOXUnitContainer::sortByGetExp(engine::Array* units) { sortBySortId(21, units); }
// The last two sorts have no sort id, so they pass their fixed-direction comparison directly.
void QOXUnitContainer::sortByCardId(engine::Array* units) { sortWith(units, compareByCardId); }
void QOXUnitContainer::sortBySort(engine::Array* units) { sortWith(units, compareBySort); }
