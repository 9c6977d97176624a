/*
 * Adds up one figure over the units of a container that carry a selection number. The public sums
 * hand the shared template a small reader for their own field, so the walk over the list and the
 * test of the selection exist once. Nothing is cached: a sum is worked out afresh from the units
 * at each call, so it follows the current selection.
 */
#include "QOX/Unit/QOXUnitContainerCalculator.h"

#include "QOX/Common/QOXRecordList.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"

#include "engine/base/Array.h"

namespace {

// The sum of the value over the selected units of the container.
template <typename Value> int sumOfSelected(const QOXUnitContainer* container, Value value)
{
    int sum = 0;
    for (const QOXUnit* unit : QOXRecordList::records<QOXUnit>(container ? container->getUnits() : nullptr)) {
        if (unit->getSelectionNumber() != 0) {
            sum += value(unit);
        }
    }
    return sum;
}

} // namespace

QOXUnitContainerCalculator* QOXUnitContainerCalculator::create(QOXUnitContainer* container)
{
    return engine::createWithInit<QOXUnitContainerCalculator>(container);
}

bool QOXUnitContainerCalculator::init(QOXUnitContainer* container)
{
    setUnitContainer(container);
    return true;
}

int QOXUnitContainerCalculator::calcSellPointInSelected() const
{
    // The points are read from the master record, so copies of one card count alike; tickets and
    // cost come from the unit's own parameters.
    return sumOfSelected(_container.get(), [](const QOXUnit* u) { return u->getMaster().sell_point; });
}

int QOXUnitContainerCalculator::calcSellTicketInSelected() const
{
    return sumOfSelected(_container.get(), [](const QOXUnit* u) { return u->getParameter().sell_ticket; });
}

int QOXUnitContainerCalculator::calcCostInSelected() const
{
    return sumOfSelected(_container.get(), [](const QOXUnit* u) { return u->getParameter().cost; });
}
