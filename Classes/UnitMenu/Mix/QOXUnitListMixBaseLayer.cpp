#include "UnitMenu/Mix/QOXUnitListMixBaseLayer.h"

QOXUnitListMixBaseLayer::~QOXUnitListMixBaseLayer() = default;
