/*
 * Accepts a unit when its lock flag is clear; refuses null.
 */
#include "QOX/Unit/QOXUnitFilterNoLocked.h"

#include "QOX/Unit/QOXUnit.h"

bool QOXUnitFilterNoLocked::isValid(QOXUnit* unit)
{
    return unit != nullptr && (!unit->isLocked());
}
