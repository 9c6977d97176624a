/*
 * Builds the list of equipment records and marks, filters and orders it. The init methods create
 * the records through an assigner and copy master rows or the player's copies into them. Filtering
 * removes nothing: it only changes each record's valid mark, so hidden records still take part in
 * sorting and lookup. Sorting turns a sort id into a key function, compares by that key and
 * settles ties with compareByCommon. The sort direction is static, so it is shared by all
 * containers.
 */
#include "QOX/Equipment/QOXEquipmentContainer.h"

#include "Core/Json/DataConverter.h"
#include "QOX/Common/QOXRecordList.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Equipment/QOXEquipmentFilter.h"
#include "QOX/Equipment/QOXEquipmentFilterCondition.h"
#include "QOX/Equipment/QOXEquipmentFilterCategory.h"
#include "QOX/Equipment/QOXEquipmentFilterCreator.h"
#include "QOX/Equipment/QOXEquipmentFilterRare.h"
#include "QOX/Equipment/QOXEquipmentSortCondition.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/Log.h"

// Written by sortByCondition and left at that value, so a later sort started elsewhere inherits
// the last direction chosen.
bool QOXEquipmentContainer::isDescOrder = true;

namespace {

const char* const kTag = "QOXEquipmentContainer";

// Calls `each` for every record of the array, up to its first element that is none.
template <typename Each> void forEachRecord(engine::Array* records, Each each)
{
    for (QOXEquipment* equipment : QOXRecordList::records<QOXEquipment>(records)) {
        each(equipment);
    }
}

using Key = long long (*)(const QOXEquipment*);

// The keys return long long so that the int stats and the 64-bit owned id fit one function pointer
// type.
long long rareKey(const QOXEquipment* e) { return e->getMaster().rare; }
long long levelKey(const QOXEquipment* e) { return e->getParameter().level; }
long long hpKey(const QOXEquipment* e) { return e->getParameter().hp; }
long long attackKey(const QOXEquipment* e) { return e->getParameter().atk; }
long long defenceKey(const QOXEquipment* e) { return e->getParameter().def; }
long long recoveryKey(const QOXEquipment* e) { return e->getParameter().re; }
long long speedKey(const QOXEquipment* e) { return e->getParameter().spd; }
// No date is read: the owned id stands in for it.
long long createDateKey(const QOXEquipment* e) { return e->getParameter().t_member_eq_id; }

// The key decides when it differs, and only that result passes through the direction switch.
bool compareByKey(QOXEquipment* a, QOXEquipment* b, Key key)
{
    if (a == nullptr || b == nullptr) {
        return false;
    }
    const long long keyA = key(a);
    const long long keyB = key(b);
    // Equal keys must branch off before the inversion. A negated "greater" would be true both ways
    // round for them, which breaks the strict ordering a sort needs.
    if (keyA == keyB) {
        return QOXEquipmentContainer::compareByCommon(a, b);
    }
    return QOXEquipmentContainer::invertResultIfAscOrder(keyA > keyB);
}

// The ids are the ones getEquipmentInfoBySortType uses for the text under the icon. Any other id,
// such as 3, has no key and gives null.
Key keyOfSortId(int sortId)
{
    switch (sortId) {
    case 2:
        return rareKey;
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
    default:
        return nullptr;
    }
}

} // namespace

// A count below 1 returns null before the present contents are touched.
engine::Array* QOXEquipmentContainer::initEquipments(int count)
{
    if (count < 1) {
        return nullptr;
    }
    return initContentsList(count, QOXRecordList::creation<QOXEquipment>());
}

// Null or empty masters leave the present list as it is. Without an assigner, plain QOXEquipment
// records are created.
void QOXEquipmentContainer::initEquipmentsWithMaster(engine::Dictionary* masters, ContentsCreationAssigner* assigner)
{
    if (masters == nullptr || masters->count() == 0) {
        return;
    }
    engine::Array* records =
        initContentsList(static_cast<int>(masters->count()), assigner ? assigner : QOXRecordList::creation<QOXEquipment>());
    if (records != nullptr) {
        QOXRecordList::assignMasters<QOXEquipment>(records, masters);
    }
}

// Unlike the master variant, an empty array is not stopped here: a list of size 0 is requested.
void QOXEquipmentContainer::initEquipmentsWithParameter(engine::Array* equipments, ContentsCreationAssigner* assigner)
{
    if (equipments == nullptr) {
        return;
    }
    engine::Array* records =
        initContentsList(static_cast<int>(equipments->count()), assigner ? assigner : QOXRecordList::creation<QOXEquipment>());
    if (records == nullptr) {
        return;
    }
    // Record i takes entry i, and both counts bound the loop because the created list may differ
    // in length from the input.
    for (std::size_t i = 0; i < records->count() && i < equipments->count(); ++i) {
        // A caller's assigner may create objects of another class, so the type is checked; a
        // mismatch skips that index without shifting the pairs after it.
        auto* equipment = dynamic_cast<QOXEquipment*>(records->getObjectAtIndex(i));
        if (equipment == nullptr) {
            engine::Log::writef(engine::LogLevel::Error, kTag, "record %zu is not equipment; it is left unread", i);
            continue;
        }
        engine::Dictionary* owned = DataConverter::toDictionaryObject(equipments->getObjectAtIndex(i));
        // When the entry is no dictionary, owned is null and both calls leave the record
        // unchanged. Of the master half only the id is set here.
        equipment->setParameter(owned);
        equipment->assignMasterEquipmentId(owned);
    }
}

// The walk has no early exit, so the null test on found is what makes the first match win. Returns
// null when nothing matches. Records never given an owned id hold 0, so looking up 0 can find one
// of those.
QOXEquipment* QOXEquipmentContainer::getEquipmentByMemberEqId(long long ownedId) const
{
    QOXEquipment* found = nullptr;
    forEachRecord(getEquipments(), [&](QOXEquipment* equipment) {
        if (found == nullptr && equipment->getParameter().t_member_eq_id == ownedId) {
            found = equipment;
        }
    });
    return found;
}

// True when at least one record has a wearer, that is an m_card_id above 0; an empty list gives
// false.
bool QOXEquipmentContainer::isUnitExist(engine::Array* equipments)
{
    bool worn = false;
    forEachRecord(equipments, [&](QOXEquipment* equipment) { worn = worn || equipment->isEquipped(); });
    return worn;
}

// Stores the answer for one unit in each record, so it has to run again when another unit comes
// into view.
void QOXEquipmentContainer::setDedicatedStatus(engine::Array* equipments, int unitMasterId)
{
    forEachRecord(equipments, [unitMasterId](QOXEquipment* equipment) {
        equipment->setDedicatedStatus(equipment->getDedicatedStatusByCardId(unitMasterId));
    });
}

void QOXEquipmentContainer::filter(engine::Array* equipments, QOXEquipmentFilter* equipmentFilter)
{
    if (equipmentFilter == nullptr) {
        return;
    }
    forEachRecord(equipments, [equipmentFilter](QOXEquipment* equipment) {
        // Records already marked invalid are not asked again, so successive filters combine as
        // "and" and none can bring back what an earlier one hid.
        if (equipment->isValid()) {
            equipment->setValid(equipmentFilter->isValid(equipment));
        }
    });
}

void QOXEquipmentContainer::filter(engine::Array* equipments, engine::Array* filters)
{
    if (filters == nullptr) {
        return;
    }
    for (engine::Ref* object : *filters) {
        // Elements that are not filters are passed over and the rest still apply.
        if (auto* equipmentFilter = dynamic_cast<QOXEquipmentFilter*>(object)) {
            filter(equipments, equipmentFilter);
        }
    }
}

// The filter methods never turn an invalid record valid, so this has to run before a new set of
// filters.
void QOXEquipmentContainer::resetFilter(engine::Array* equipments)
{
    forEachRecord(equipments, [](QOXEquipment* equipment) { equipment->setValid(true); });
}

void QOXEquipmentContainer::sortByCondition(const QOXEquipmentSortCondition& condition)
{
    // Set before sorting, because the comparators depend on the direction. It changes even when
    // the sort id turns out to have no comparator and the order stays as it was.
    isDescOrder = condition.isDescOrder();
    sortByPriority(condition.getSortPriority(), getEquipments());
}

// Starts from a full list and narrows it step by step. With category 0, rare 3, equipped 1 and
// dedicated 2, the rare, EQUIPPED and NON_DEDICATED filters are applied and the category is left
// open.
void QOXEquipmentContainer::filterByCondition(const QOXEquipmentFilterCondition& condition)
{
    engine::Array* equipments = getEquipments();
    resetFilter(equipments);
    if (condition.getCategoryFilter() != 0) {
        // The cast has no run-time check, so the creator must return exactly this class for
        // CATEGORY; the same holds for RARE below.
        auto* category = static_cast<QOXEquipmentFilterCategory*>(
            QOXEquipmentFilterCreator::createFilter(QOXEquipmentFilterCreator::CATEGORY));
        category->addCategory(condition.getCategoryFilter());
        filter(equipments, category);
    }
    if (condition.getRareFilter() > 0) {
        auto* rare = static_cast<QOXEquipmentFilterRare*>(
            QOXEquipmentFilterCreator::createFilter(QOXEquipmentFilterCreator::RARE));
        rare->addRare(condition.getRareFilter());
        filter(equipments, rare);
    }
    // Choice 1 picks the first filter and 2 its opposite; any other value applies none.
    const auto applyFlag = [&](int choice, int whenOne, int whenTwo) {
        if (choice == 1 || choice == 2) {
            filter(equipments, QOXEquipmentFilterCreator::createFilter(choice == 1 ? whenOne : whenTwo));
        }
    };
    applyFlag(condition.getEquippedFilter(), QOXEquipmentFilterCreator::EQUIPPED,
              QOXEquipmentFilterCreator::NON_EQUIPPED);
    applyFlag(condition.getDedicatedFilter(), QOXEquipmentFilterCreator::DEDICATED,
              QOXEquipmentFilterCreator::NON_DEDICATED);
}

// Fixed tie order that ignores the direction: higher rare, lower sort, higher level, then lower
// owned id. Two records alike in the first three with ids 100 and 200 come out as 100, 200, so
// records with distinct ids never tie.
bool QOXEquipmentContainer::compareByCommon(QOXEquipment* a, QOXEquipment* b)
{
    if (a == nullptr || b == nullptr) {
        return false;
    }
    if (a->getMaster().rare != b->getMaster().rare) {
        return a->getMaster().rare > b->getMaster().rare;
    }
    if (a->getMaster().sort != b->getMaster().sort) {
        return a->getMaster().sort < b->getMaster().sort;
    }
    if (a->getParameter().level != b->getParameter().level) {
        return a->getParameter().level > b->getParameter().level;
    }
    return a->getParameter().t_member_eq_id < b->getParameter().t_member_eq_id;
}

// For equal rare, compareByCommon finds the same tie again and moves on to the sort column.
bool QOXEquipmentContainer::compareByRare(QOXEquipment* a, QOXEquipment* b) { return compareByKey(a, b, rareKey); }
bool QOXEquipmentContainer::compareByLevel(QOXEquipment* a, QOXEquipment* b) { return compareByKey(a, b, levelKey); }
bool QOXEquipmentContainer::compareByHp(QOXEquipment* a, QOXEquipment* b) { return compareByKey(a, b, hpKey); }
bool QOXEquipmentContainer::compareByAttack(QOXEquipment* a, QOXEquipment* b) { return compareByKey(a, b, attackKey); }
bool QOXEquipmentContainer::compareByDefence(QOXEquipment* a, QOXEquipment* b) { return compareByKey(a, b, defenceKey); }
bool QOXEquipmentContainer::compareByRecovery(QOXEquipment* a, QOXEquipment* b) { return compareByKey(a, b, recoveryKey); }
bool QOXEquipmentContainer::compareBySpeed(QOXEquipment* a, QOXEquipment* b) { return compareByKey(a, b, speedKey); }
bool QOXEquipmentContainer::compareByCreateDate(QOXEquipment* a, QOXEquipment* b)
{
    return compareByKey(a, b, createDateKey);
}

// Ascending in either direction setting, and without a tie-break: records with the same sort value
// count as equal.
bool QOXEquipmentContainer::compareBySortId(QOXEquipment* a, QOXEquipment* b)
{
    return a != nullptr && b != nullptr && a->getMaster().sort < b->getMaster().sort;
}

// An empty function signals an unknown id to sortByPriority. The lambda copies the key pointer, so
// it stays usable after this returns.
QOXEquipmentContainer::EquipmentLessThan QOXEquipmentContainer::comparatorOfSortId(int sortId)
{
    Key key = keyOfSortId(sortId);
    if (key == nullptr) {
        return {};
    }
    return [key](QOXEquipment* a, QOXEquipment* b) { return compareByKey(a, b, key); };
}

void QOXEquipmentContainer::sortWith(engine::Array* equipments, const EquipmentLessThan& lessThan)
{
    // Only equipment records reach the order: anything else would have no place in it.
    QOXRecordList::sort<QOXEquipment>(*this, equipments, lessThan, kTag);
}

// Returns false, with the array untouched, when the id has no comparator.
bool QOXEquipmentContainer::sortByPriority(int sortId, engine::Array* equipments)
{
    EquipmentLessThan lessThan = comparatorOfSortId(sortId);
    if (!lessThan) {
        return false;
    }
    sortWith(equipments, lessThan);
    return true;
}

// These wrappers drop the result because their ids are all known to keyOfSortId. The direction is
// whatever isDescOrder holds at the time.
void QOXEquipmentContainer::sortByRare(engine::Array* equipments) { sortByPriority(2, equipments); }
void QOXEquipmentContainer::sortByLevel(engine::Array* equipments) { sortByPriority(4, equipments); }
void QOXEquipmentContainer::sortByHp(engine::Array* equipments) { sortByPriority(5, equipments); }
void QOXEquipmentContainer::sortByAttack(engine::Array* equipments) { sortByPriority(6, equipments); }
void QOXEquipmentContainer::sortByDefence(engine::Array* equipments) { sortByPriority(7, equipments); }
void QOXEquipmentContainer::sortByRecovery(engine::Array* equipments) { sortByPriority(8, equipments); }
void QOXEquipmentContainer::sortBySpeed(engine::Array* equipments) { sortByPriority(9, equipments); }
void QOXEquipmentContainer::sortByCreateDate(engine::Array* equipments) { sortByPriority(10, equipments); }
// Bypasses sortByPriority, since keyOfSortId has no id for the master sort column.
void QOXEquipmentContainer::sortBySortId(engine::Array* equipments) { sortWith(equipments, compareBySortId); }
