#pragma once

#include "engine/base/Ref.h"

#include <string>

// The sort an equipment page shows: the sort id (2 rarity by default) and the direction.
class QOXEquipmentSortCondition : public engine::Ref {
public:
    QOXEquipmentSortCondition() = default;
    ~QOXEquipmentSortCondition() override = default;

    virtual int getSortPriority() const { return _sortPriority; }
    virtual void setSortPriority(int sortId) { _sortPriority = sortId; }
    bool isDescOrder() const { return _descOrder; }
    void setDescOrder(bool desc) { _descOrder = desc; }

    // What an equipment page's sort label reads: the name of the sort id ("Type" for one that
    // equipment is not sorted by) and the arrow of the direction.
    static std::string labelText(int sortId, bool descending);

private:
    int _sortPriority = 2;
    bool _descOrder = true;
};
