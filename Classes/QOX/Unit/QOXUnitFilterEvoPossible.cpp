/*
 * Accepts a unit when its own evolution check succeeds; refuses null.
 */
#include "QOX/Unit/QOXUnitFilterEvoPossible.h"

#include "QOX/Unit/QOXUnit.h"

bool QOXUnitFilterEvoPossible::isValid(QOXUnit* unit)
{
    return unit != nullptr && (unit->isFulfillEvolution());
}
