/*
 * Excludes units by first evolution material; an empty list excludes none.
 */
#include "QOX/Unit/QOXUnitFilterEvoSpecialMate.h"

#include "QOX/Unit/QOXUnit.h"

bool QOXUnitFilterEvoSpecialMate::isValid(QOXUnit* unit)
{
    return unit != nullptr && (isEmpty() || !contains(unit->getMaster().evo_mate1_id));
}
