#pragma once

#include "QOX/Common/QOXContainer.h"

#include <functional>

namespace engine {
class Array;
class Dictionary;
} // namespace engine

class QOXEquipment;
class QOXEquipmentFilter;
class QOXEquipmentFilterCondition;
class QOXEquipmentSortCondition;

// The player's equipment records behind the equipment pages: built from a reply or the master
// table, narrowed by filters through the records' valid flags and sorted by the sort ids the
// sort panel shares with the unit lists (2 rarity, 4 level, 5 to 9 the stats, 10 acquisition).
class QOXEquipmentContainer : public QOXContainer {
public:
    using EquipmentLessThan = std::function<bool(QOXEquipment*, QOXEquipment*)>;

    // The direction of every equipment sort, shared by all lists: set it right before each sort.
    static bool isDescOrder;

    ENGINE_CREATE_FUNC(QOXEquipmentContainer)

    QOXEquipmentContainer() = default;
    ~QOXEquipmentContainer() override = default;

    // `count` new records of ids 0 to count - 1; null, keeping the old records, below 1.
    engine::Array* initEquipments(int count);
    // One record per entry of a master table, in its key order; nothing for a null or empty table.
    // Without an assigner the records are plain equipment records.
    void initEquipmentsWithMaster(engine::Dictionary* masters, ContentsCreationAssigner* assigner);
    void initEquipmentsWithMaster(engine::Dictionary* masters) { initEquipmentsWithMaster(masters, nullptr); }
    // One record per element of the reply's array (owned part and master id); nothing for null.
    void initEquipmentsWithParameter(engine::Array* equipments, ContentsCreationAssigner* assigner);
    void initEquipmentsWithParameter(engine::Array* equipments) { initEquipmentsWithParameter(equipments, nullptr); }

    engine::Array* getEquipments() const { return getAllContents(); }
    QOXEquipment* getEquipmentByMemberEqId(long long ownedId) const;
    static bool isUnitExist(engine::Array* equipments);
    static void setDedicatedStatus(engine::Array* equipments, int unitMasterId);

    static void filter(engine::Array* equipments, QOXEquipmentFilter* equipmentFilter);
    // Each filter of the array in turn (AND).
    static void filter(engine::Array* equipments, engine::Array* filters);
    static void resetFilter(engine::Array* equipments);

    // What an equipment page does with its sort and filter choices, on all of the records: the
    // sort sets the shared direction and sorts by the sort id (leaving the order for an id that
    // has no sort); the filter clears the old filtering and applies category, rarity, equipped,
    // not worn, dedicated and not dedicated, each when its choice is set.
    void sortByCondition(const QOXEquipmentSortCondition& condition);
    void filterByCondition(const QOXEquipmentFilterCondition& condition);

    // Each sorts the array in place and then numbers the container's records by their places.
    void sortByRare(engine::Array* equipments);
    void sortByLevel(engine::Array* equipments);
    void sortByHp(engine::Array* equipments);
    void sortByAttack(engine::Array* equipments);
    void sortByDefence(engine::Array* equipments);
    void sortByRecovery(engine::Array* equipments);
    void sortBySpeed(engine::Array* equipments);
    void sortByCreateDate(engine::Array* equipments);
    // Master sort order, smaller first, in either direction.
    void sortBySortId(engine::Array* equipments);
    // The sort of a sort id of the panel (2, 4 to 10); false, with nothing sorted, for others.
    bool sortByPriority(int sortId, engine::Array* equipments);

    static bool compareByRare(QOXEquipment* a, QOXEquipment* b);
    static bool compareByLevel(QOXEquipment* a, QOXEquipment* b);
    static bool compareByHp(QOXEquipment* a, QOXEquipment* b);
    static bool compareByAttack(QOXEquipment* a, QOXEquipment* b);
    static bool compareByDefence(QOXEquipment* a, QOXEquipment* b);
    static bool compareByRecovery(QOXEquipment* a, QOXEquipment* b);
    static bool compareBySpeed(QOXEquipment* a, QOXEquipment* b);
    static bool compareByCreateDate(QOXEquipment* a, QOXEquipment* b);
    static bool compareBySortId(QOXEquipment* a, QOXEquipment* b);
    // The tie-break of equal keys, never turned round: higher rare, smaller master sort, higher
    // level, then the older copy (smaller owned id).
    static bool compareByCommon(QOXEquipment* a, QOXEquipment* b);
    static bool invertResultIfAscOrder(bool result) { return result != !isDescOrder; }
    // The comparison of a sort id of the panel; empty for others.
    static EquipmentLessThan comparatorOfSortId(int sortId);

private:
    void sortWith(engine::Array* equipments, const EquipmentLessThan& lessThan);
};
