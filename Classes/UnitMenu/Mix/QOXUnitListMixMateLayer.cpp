#include "UnitMenu/Mix/QOXUnitListMixMateLayer.h"

QOXUnitListMixMateLayer::~QOXUnitListMixMateLayer() = default;
