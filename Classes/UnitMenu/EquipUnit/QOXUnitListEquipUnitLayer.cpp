#include "UnitMenu/EquipUnit/QOXUnitListEquipUnitLayer.h"

QOXUnitListEquipUnitLayer::~QOXUnitListEquipUnitLayer() = default;
