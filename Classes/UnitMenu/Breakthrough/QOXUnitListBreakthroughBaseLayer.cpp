#include "UnitMenu/Breakthrough/QOXUnitListBreakthroughBaseLayer.h"

QOXUnitListBreakthroughBaseLayer::~QOXUnitListBreakthroughBaseLayer() = default;
