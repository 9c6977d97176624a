#pragma once

#include "engine/base/Ref.h"

// How a unit list is sorted: one sort id (1 attribute, 2 rarity, ... 10 acquisition order; 20
// party and 21 experience) and the direction, largest first by default.
class QOXUnitSortCondition : public engine::Ref {
public:
    QOXUnitSortCondition() = default;
    ~QOXUnitSortCondition() override = default;

    static QOXUnitSortCondition* create() { return engine::createWithInit<QOXUnitSortCondition>(); }
    // An autoreleased condition with the other's values.
    static QOXUnitSortCondition* createCopy(const QOXUnitSortCondition& other)
    {
        QOXUnitSortCondition* copy = create();
        if (copy) {
            copy->setSortPriority(other.getSortPriority());
            copy->setDescOrder(other.isDescOrder());
        }
        return copy;
    }
    bool init() { return true; }

    virtual int getSortPriority() const { return _sortPriority; }
    virtual void setSortPriority(int value) { _sortPriority = value; }
    virtual bool isDescOrder() const { return _descOrder; }
    virtual void setDescOrder(bool value) { _descOrder = value; }

private:
    int _sortPriority = 1;
    bool _descOrder = true;
};
