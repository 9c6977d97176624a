/*
 * Accepts a unit when its master material type was picked.
 */
#include "QOX/Unit/QOXUnitFilterMaterialType.h"

#include "QOX/Unit/QOXUnit.h"

bool QOXUnitFilterMaterialType::isValid(QOXUnit* unit)
{
    return unit != nullptr && (contains(unit->getMaster().mate_type));
}
