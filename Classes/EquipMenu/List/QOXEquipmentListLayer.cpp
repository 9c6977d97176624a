#include "EquipMenu/List/QOXEquipmentListLayer.h"

QOXEquipmentListLayer::~QOXEquipmentListLayer() = default;
