/*
 * Accepts a unit that reports being obtained today; refuses null.
 */
#include "QOX/Unit/QOXUnitFilterTodayGet.h"

#include "QOX/Unit/QOXUnit.h"

bool QOXUnitFilterTodayGet::isValid(QOXUnit* unit)
{
    return unit != nullptr && (unit->isGetToday());
}
