#pragma once

#include "engine/base/Ref.h"

#include <vector>

namespace engine {
class Array;
}

class QOXUnit;
class QOXUnitContainer;

// The numbered multi-selection of a unit list: each selected unit carries its selection number
// 1, 2, 3, ... (0 = not selected), which orders the choice (training materials, units to sell,
// party slots) and which the icons show. Every operation walks the list in its order; the ones
// that change selections return the units whose number changed, for their icons to be redrawn.
class QOXUnitContainerSelector : public engine::Ref {
public:
    static QOXUnitContainerSelector* create(QOXUnitContainer* container);

    QOXUnitContainerSelector() = default;
    ~QOXUnitContainerSelector() override = default;

    bool init(QOXUnitContainer* container);

    virtual QOXUnitContainer* getUnitContainer() const { return _container.get(); }
    virtual void setUnitContainer(QOXUnitContainer* container) { _container = container; }
    // Whether a unit may be selected while another unit of its master card id is (true at first).
    virtual bool getSelectableSameUnit() const { return _selectableSameUnit; }
    virtual void setSelectableSameUnit(bool selectable) { _selectableSameUnit = selectable; }

    int countSelected() const;
    engine::Array* getSelected() const;
    std::vector<QOXUnit*> getSelectedAtList() const;
    QOXUnit* getSelectedBySelectionNumber(int number) const;
    // Ascending.
    std::vector<int> getSelectionNumbers() const;
    // The smallest number 1, 2, 3, ... that no unit holds.
    int getNextSelectionNumber() const;

    engine::Array* unselect();
    // Valid, not locked, not the leader and not selected.
    bool isEnableAutoSelection(QOXUnit* unit) const;
    // The allowed ordinary units of the rarity (materials of the kind), in list order, numbered on
    // from countSelected() while the number stays within the limit.
    engine::Array* selectByRare(int rarity, int limit);
    engine::Array* selectByMateType(int mateType, int limit);

    bool isSelectedSameUnit(QOXUnit* unit) const;
    bool checkedSameUnitIsSelected(QOXUnit* unit) const;
    // The unit takes the smallest free number; null, with nothing changed, when that number is
    // above the limit or the same-unit rule forbids it.
    engine::Array* selectWithNextSelectionNumber(QOXUnit* unit, int limit);
    // Toggles the unit of the container id; null when no unit has it.
    engine::Array* selectByID(int id, int limit, bool align, bool validOnly);
    engine::Array* unselectByID(int id, bool align, bool validOnly);
    engine::Array* unselectBySelectionNumber(int number, bool align, bool validOnly);
    // Puts the unit of the container id at the number, taking it from the unit that holds it.
    // `unused` has no effect.
    engine::Array* selectByNumber(int id, int number, int unused, bool align);
    // Renumbers the selection 1, 2, 3, ... in the order of the old numbers (only the valid units
    // with `validOnly`; the others lose their selection). Of two units holding one number the
    // later in the list keeps it. Returns every unit that was selected before.
    engine::Array* reselect(bool validOnly);
    // The selected unit whose number follows (direction >= 1) or precedes the unit's, wrapping
    // round; null when the unit is not selected.
    QOXUnit* getNextSelection(QOXUnit* unit, int direction) const;

private:
    std::vector<QOXUnit*> units() const;
    engine::Array* unselectUnit(QOXUnit* unit, bool align, bool validOnly);
    engine::Array* selectAutomatically(bool (*matches)(const QOXUnit*, int), int value, int limit);

    engine::RefPtr<QOXUnitContainer> _container;
    bool _selectableSameUnit = true;
};
