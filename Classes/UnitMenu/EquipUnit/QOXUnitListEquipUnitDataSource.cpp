/*
 * Defines only the destructor; reading replies is left to the base class.
 */
#include "UnitMenu/EquipUnit/QOXUnitListEquipUnitDataSource.h"

QOXUnitListEquipUnitDataSource::~QOXUnitListEquipUnitDataSource() = default;
