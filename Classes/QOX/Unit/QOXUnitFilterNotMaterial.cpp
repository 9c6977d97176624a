/*
 * Accepts a unit only when its master material type is 0.
 */
#include "QOX/Unit/QOXUnitFilterNotMaterial.h"

#include "QOX/Unit/QOXUnit.h"

bool QOXUnitFilterNotMaterial::isValid(QOXUnit* unit)
{
    return unit != nullptr && (unit->getMaster().mate_type == 0);
}
