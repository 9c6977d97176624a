#include "UnitMenu/Equip/QOXUnitListEquipLayer.h"

QOXUnitListEquipLayer::~QOXUnitListEquipLayer() = default;
