/*
 * Accepts a unit when its master attribute is among the picked values.
 */
#include "QOX/Unit/QOXUnitFilterAttr.h"

#include "QOX/Unit/QOXUnit.h"

bool QOXUnitFilterAttr::isValid(QOXUnit* unit)
{
    return unit != nullptr && (contains(unit->getMaster().attribute));
}
