/*
 * Accepts a unit whose master material type is anything but 0.
 */
#include "QOX/Unit/QOXUnitFilterMaterial.h"

#include "QOX/Unit/QOXUnit.h"

bool QOXUnitFilterMaterial::isValid(QOXUnit* unit)
{
    return unit != nullptr && (unit->getMaster().mate_type != 0);
}
