/*
 * Accepts a unit that does not report its level maxed.
 */
#include "QOX/Unit/QOXUnitFilterOtherLevelMax.h"

#include "QOX/Unit/QOXUnit.h"

bool QOXUnitFilterOtherLevelMax::isValid(QOXUnit* unit)
{
    return unit != nullptr && (!unit->isLevelMax());
}
