#pragma once

#include "QOX/Common/QOXContainer.h"

#include <functional>
#include <vector>

namespace engine {
class Array;
class Dictionary;
} // namespace engine

class QOXUnit;
class QOXUnitFilter;

// The list of units behind every unit page: the player's units from a server reply or every unit
// of the master table. It makes the records, finds them, narrows the shown set through filters and
// sorts them by the sort ids of the sort panel.
class QOXUnitContainer : public QOXContainer {
public:
    // Whether a unit goes before another.
    using UnitLessThan = std::function<bool(QOXUnit*, QOXUnit*)>;

    // The direction of every unit sort, shared by all lists: set it right before each sort.
    static bool isDescOrder;

    ENGINE_CREATE_FUNC(QOXUnitContainer)

    QOXUnitContainer() = default;
    ~QOXUnitContainer() override = default;

    // One unit per element of the server's array (owned part and master id; a non-dictionary
    // element is read as nothing). Without an assigner the records are plain units.
    void initUnitsWithParameter(engine::Array* units, ContentsCreationAssigner* assigner);
    void initUnitsWithParameter(engine::Array* units) { initUnitsWithParameter(units, nullptr); }
    // One unit per record of a master table, in the table's key order; an empty or null table
    // keeps the old list.
    void initUnitsWithMaster(engine::Dictionary* masters, ContentsCreationAssigner* assigner);
    void initUnitsWithMaster(engine::Dictionary* masters) { initUnitsWithMaster(masters, nullptr); }
    static void assignMaster(engine::Dictionary* masters, engine::Array* units);
    static void calculationUnitStatus(engine::Array* units);

    engine::Array* getUnits() const { return getAllContents(); }
    QOXUnit* getUnitById(int id) const;
    // Also writes the unit's index, Contents::DATA_ID_INVALID (-1) when there is none.
    QOXUnit* getUnitById(int id, int& index) const;
    engine::Array* getUnitsById(const std::vector<int>& ids) const;
    engine::Array* getUnitsByIdWithInvalid(const std::vector<int>& ids) const;
    void pickOutUnitIds(std::vector<int>& ids) const { pickOutContentsIds(ids); }
    void pickOutUnitIdsByValid(std::vector<int>& ids, bool valid) const { pickOutContentsIdsByValid(ids, valid); }
    static void collectUnitIdsByCount(std::vector<std::vector<int>>& rows, const std::vector<int>& ids, int count,
                                      int before, int after)
    {
        collectContentsIdsByCount(rows, ids, count, before, after);
    }
    QOXUnit* getUnitByMemberCardId(long long memberCardId) const;
    QOXUnit* getLeaderUnit() const;
    engine::Array* getUnitsByCardId(int mCardId) const;
    bool existUnit(int mCardId) const;
    void updateLeader(long long memberCardId);

    // Narrows the valid units that are filter targets to those the filter accepts.
    static void filter(engine::Array* units, QOXUnitFilter* unitFilter);
    // Each filter of the array in turn, so only units that pass them all stay valid.
    static void filter(engine::Array* units, engine::Array* filters);
    static void resetFilter(engine::Array* units);

    // Each sorts the array in place and then numbers the container's records by their places.
    void sortByAttribute(engine::Array* units);
    void sortByRare(engine::Array* units);
    void sortByCost(engine::Array* units);
    void sortByLevel(engine::Array* units);
    void sortByHp(engine::Array* units);
    void sortByAttack(engine::Array* units);
    void sortByDefence(engine::Array* units);
    void sortByRecovery(engine::Array* units);
    void sortBySpeed(engine::Array* units);
    void sortByCreateDate(engine::Array* units);
    void sortByParty(engine::Array* units);
    void sortByGetExp(engine::Array* units);
    void sortByCardId(engine::Array* units);
    void sortBySort(engine::Array* units);
    // The sort of the sort id (1 to 10, 20, 21); false, with nothing sorted, for any other id.
    bool sortBySortId(int sortId, engine::Array* units);

    // The order of a sort id under the current direction; empty for an unknown id.
    static UnitLessThan comparatorOfSortId(int sortId);
    static bool compareByCardId(QOXUnit* a, QOXUnit* b);
    static bool compareBySort(QOXUnit* a, QOXUnit* b);

private:
    void sortWith(engine::Array* units, const UnitLessThan& lessThan);
};
