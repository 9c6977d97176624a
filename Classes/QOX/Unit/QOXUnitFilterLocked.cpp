/*
 * Accepts a unit when its lock flag is set; refuses null.
 */
#include "QOX/Unit/QOXUnitFilterLocked.h"

#include "QOX/Unit/QOXUnit.h"

bool QOXUnitFilterLocked::isValid(QOXUnit* unit)
{
    return unit != nullptr && (unit->isLocked());
}
