/*
 * Accepts a unit when the unit itself reports its level maxed.
 */
#include "QOX/Unit/QOXUnitFilterEqualLevelMax.h"

#include "QOX/Unit/QOXUnit.h"

bool QOXUnitFilterEqualLevelMax::isValid(QOXUnit* unit)
{
    return unit != nullptr && (unit->isLevelMax());
}
