/*
 * Keeps a numbered selection on the units themselves: the selector stores no list of its own, and
 * each query walks the container and reads the selection numbers. Choosing by id toggles: a
 * selected unit goes to unselectUnit, a free one to selectWithNextSelectionNumber. Unselecting can
 * leave a gap in the numbers, which the align flag closes through reselect. Because the numbers
 * live in the units, any two selectors over one container share one selection.
 */
#include "QOX/Unit/QOXUnitContainerSelector.h"

#include "QOX/Common/QOXRecordList.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"

#include "engine/base/Array.h"

#include <algorithm>
#include <map>

namespace {

engine::Array* arrayOf(const std::vector<QOXUnit*>& units)
{
    engine::Array* array = engine::Array::create();
    for (QOXUnit* unit : units) {
        array->addObject(unit);
    }
    return array;
}

void append(engine::Array* to, engine::Array* from)
{
    if (to != nullptr && from != nullptr) {
        to->addObjectsFromArray(from);
    }
}

} // namespace

QOXUnitContainerSelector* QOXUnitContainerSelector::create(QOXUnitContainer* container)
{
    return engine::createWithInit<QOXUnitContainerSelector>(container);
}

bool QOXUnitContainerSelector::init(QOXUnitContainer* container)
{
    setUnitContainer(container);
    return true;
}

// Builds a fresh vector at each call, so callers can change selection numbers while they walk it.
std::vector<QOXUnit*> QOXUnitContainerSelector::units() const
{
    return QOXRecordList::records<QOXUnit>(_container ? _container->getUnits() : nullptr);
}

int QOXUnitContainerSelector::countSelected() const
{
    return static_cast<int>(getSelectedAtList().size());
}

engine::Array* QOXUnitContainerSelector::getSelected() const
{
    return arrayOf(getSelectedAtList());
}

std::vector<QOXUnit*> QOXUnitContainerSelector::getSelectedAtList() const
{
    std::vector<QOXUnit*> selected;
    for (QOXUnit* unit : units()) {
        if (unit->getSelectionNumber() > 0) {
            selected.push_back(unit);
        }
    }
    return selected;
}

QOXUnit* QOXUnitContainerSelector::getSelectedBySelectionNumber(int number) const
{
    // The first holder in list order wins. Number 0 would match an unselected unit, so
    // unselectBySelectionNumber turns away numbers below 1 before asking.
    for (QOXUnit* unit : units()) {
        if (unit->getSelectionNumber() == number) {
            return unit;
        }
    }
    return nullptr;
}

std::vector<int> QOXUnitContainerSelector::getSelectionNumbers() const
{
    std::vector<int> numbers;
    for (QOXUnit* unit : units()) {
        if (unit->getSelectionNumber() != 0) {
            numbers.push_back(unit->getSelectionNumber());
        }
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

int QOXUnitContainerSelector::getNextSelectionNumber() const
{
    // Relies on the ascending order. With 1, 2 and 4 held, next climbs to 3, then 4 is larger and
    // ends the search, giving 3. A repeated number is smaller than next by then and is passed
    // over.
    int next = 1;
    for (int number : getSelectionNumbers()) {
        if (number == next) {
            ++next;
        } else if (number > next) {
            break;
        }
    }
    return next;
}

engine::Array* QOXUnitContainerSelector::unselect()
{
    // Taken before the numbers are reset, since afterwards the units could no longer be told from
    // the rest.
    std::vector<QOXUnit*> changed = getSelectedAtList();
    for (QOXUnit* unit : changed) {
        unit->resetSelectionNumber();
    }
    return arrayOf(changed);
}

bool QOXUnitContainerSelector::isEnableAutoSelection(QOXUnit* unit) const
{
    return unit != nullptr && unit->isValid() && !unit->isLocked() && !unit->isLeader() &&
           unit->getSelectionNumber() == 0;
}

engine::Array* QOXUnitContainerSelector::selectAutomatically(bool (*matches)(const QOXUnit*, int), int value,
                                                             int limit)
{
    std::vector<QOXUnit*> chosen;
    // Counts on from the number of selected units, so the new numbers are free only if the
    // selection runs 1, 2, 3, ... without gaps. With two units selected and a limit of 5, the
    // matches get 3, 4 and 5, then next is 6 and the walk ends.
    int next = countSelected() + 1;
    for (QOXUnit* unit : units()) {
        if (next > limit) {
            break;
        }
        if (isEnableAutoSelection(unit) && matches(unit, value)) {
            unit->setSelectionNumber(next++);
            chosen.push_back(unit);
        }
    }
    return arrayOf(chosen);
}

engine::Array* QOXUnitContainerSelector::selectByRare(int rarity, int limit)
{
    // The test for kind 0 keeps materials out of a choice by rarity. The lambda captures nothing,
    // as it must to convert to a plain function pointer; the rarity travels as the separate value.
    return selectAutomatically(
        [](const QOXUnit* unit, int rare) { return unit->getMaster().mate_type == 0 && unit->getMaster().rare == rare; },
        rarity, limit);
}

engine::Array* QOXUnitContainerSelector::selectByMateType(int mateType, int limit)
{
    return selectAutomatically([](const QOXUnit* unit, int type) { return unit->getMaster().mate_type == type; },
                               mateType, limit);
}

bool QOXUnitContainerSelector::isSelectedSameUnit(QOXUnit* unit) const
{
    if (unit == nullptr) {
        return false;
    }
    for (QOXUnit* other : units()) {
        // The id comparison keeps a selected unit from counting as its own double: copies of a
        // card share m_card_id but differ in id.
        if (other->getId() != unit->getId() && other->getMaster().m_card_id == unit->getMaster().m_card_id &&
            other->getSelectionNumber() > 0) {
            return true;
        }
    }
    return false;
}

bool QOXUnitContainerSelector::checkedSameUnitIsSelected(QOXUnit* unit) const
{
    return !_selectableSameUnit && isSelectedSameUnit(unit);
}

engine::Array* QOXUnitContainerSelector::selectWithNextSelectionNumber(QOXUnit* unit, int limit)
{
    // The limit bounds the number, not the count: with 1 and 3 held and a limit of 3, the gap at 2
    // is filled, and the next call finds 4 and returns null. A number the unit already has is not
    // checked here; selectByID sends selected units the other way first.
    const int next = getNextSelectionNumber();
    if (unit == nullptr || next > limit || checkedSameUnitIsSelected(unit)) {
        return nullptr;
    }
    unit->setSelectionNumber(next);
    return arrayOf({unit});
}

engine::Array* QOXUnitContainerSelector::selectByID(int id, int limit, bool align, bool validOnly)
{
    QOXUnit* unit = _container ? _container->getUnitById(id) : nullptr;
    if (unit == nullptr) {
        return nullptr;
    }
    if (unit->getSelectionNumber() > 0) {
        return unselectUnit(unit, align, validOnly);
    }
    return selectWithNextSelectionNumber(unit, limit);
}

engine::Array* QOXUnitContainerSelector::unselectUnit(QOXUnit* unit, bool align, bool validOnly)
{
    engine::Array* changed = engine::Array::create();
    if (unit == nullptr || unit->getSelectionNumber() <= 0) {
        return changed;
    }
    unit->resetSelectionNumber();
    changed->addObject(unit);
    if (align) {
        // The unit's own number is already 0, so reselect does not list it again. With 1, 2 and 3
        // held, unselecting 2 moves 3 to 2, and the result holds the unselected unit followed by
        // both remaining ones, even the one whose number stayed 1.
        append(changed, reselect(validOnly));
    }
    return changed;
}

engine::Array* QOXUnitContainerSelector::unselectByID(int id, bool align, bool validOnly)
{
    return unselectUnit(_container ? _container->getUnitById(id) : nullptr, align, validOnly);
}

engine::Array* QOXUnitContainerSelector::unselectBySelectionNumber(int number, bool align, bool validOnly)
{
    if (number <= 0) {
        return engine::Array::create();
    }
    return unselectUnit(getSelectedBySelectionNumber(number), align, validOnly);
}

engine::Array* QOXUnitContainerSelector::selectByNumber(int id, int number, int /*unused*/, bool align)
{
    engine::Array* changed = engine::Array::create();
    QOXUnit* unit = _container ? _container->getUnitById(id) : nullptr;
    if (unit == nullptr) {
        return changed;
    }
    // The holder of the number and the unit's own old place are both cleared before the same-unit
    // test, so a copy of the same card can replace the one at this number. Without align, moving
    // the unit at 3 to 2 unselects the old holder of 2 and leaves 3 empty.
    append(changed, unselectBySelectionNumber(number, align, true));
    append(changed, unselectUnit(unit, align, true));
    if (!checkedSameUnitIsSelected(unit)) {
        unit->setSelectionNumber(number);
        changed->addObject(unit);
    }
    return changed;
}

engine::Array* QOXUnitContainerSelector::reselect(bool validOnly)
{
    // Remembered before any number changes, so that units dropped below are still returned.
    const std::vector<QOXUnit*> before = getSelectedAtList();
    // Number to holder; a later holder of the same number takes the place.
    std::map<int, QOXUnit*> places;
    for (QOXUnit* unit : before) {
        if (validOnly && !unit->isValid()) {
            unit->resetSelectionNumber();
            continue;
        }
        // The map both finds double numbers and sorts by number. With A at 2 and B and C at 5, C
        // pushes B out, which drops to 0; the loop below then gives A 1 and C 2.
        auto [place, added] = places.emplace(unit->getSelectionNumber(), unit);
        if (!added) {
            place->second->resetSelectionNumber();
            place->second = unit;
        }
    }
    int next = 1;
    for (auto& [number, unit] : places) {
        unit->setSelectionNumber(next++);
    }
    return arrayOf(before);
}

QOXUnit* QOXUnitContainerSelector::getNextSelection(QOXUnit* unit, int direction) const
{
    if (unit == nullptr || unit->getSelectionNumber() <= 0) {
        return nullptr;
    }
    // The unit must belong to this container: then the list holds at least the unit itself, and
    // front() and back() are valid. With 1, 2 and 4 held, going forward from 2 gives 4 and from 4
    // wraps to 1, while going back from 1 wraps to 4. A sole selected unit gets itself.
    std::vector<QOXUnit*> selected = getSelectedAtList();
    std::stable_sort(selected.begin(), selected.end(), [](const QOXUnit* a, const QOXUnit* b) {
        return a->getSelectionNumber() < b->getSelectionNumber();
    });
    const int number = unit->getSelectionNumber();
    if (direction >= 1) {
        for (QOXUnit* candidate : selected) {
            if (candidate->getSelectionNumber() > number) {
                return candidate;
            }
        }
        return selected.front();
    }
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        if ((*it)->getSelectionNumber() < number) {
            return *it;
        }
    }
    return selected.back();
}
