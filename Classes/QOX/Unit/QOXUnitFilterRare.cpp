/*
 * Accepts a unit when its master rarity is among the picked values.
 */
#include "QOX/Unit/QOXUnitFilterRare.h"

#include "QOX/Unit/QOXUnit.h"

bool QOXUnitFilterRare::isValid(QOXUnit* unit)
{
    return unit != nullptr && (contains(unit->getMaster().rare));
}
