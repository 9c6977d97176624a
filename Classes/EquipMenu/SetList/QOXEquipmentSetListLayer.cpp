#include "EquipMenu/SetList/QOXEquipmentSetListLayer.h"

QOXEquipmentSetListLayer::~QOXEquipmentSetListLayer() = default;
