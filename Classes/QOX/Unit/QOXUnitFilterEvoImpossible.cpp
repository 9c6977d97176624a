/*
 * Accepts a unit whose evolution check fails; null is still refused.
 */
#include "QOX/Unit/QOXUnitFilterEvoImpossible.h"

#include "QOX/Unit/QOXUnit.h"

bool QOXUnitFilterEvoImpossible::isValid(QOXUnit* unit)
{
    return unit != nullptr && (!unit->isFulfillEvolution());
}
