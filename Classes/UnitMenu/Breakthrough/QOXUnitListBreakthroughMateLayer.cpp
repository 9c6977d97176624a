#include "UnitMenu/Breakthrough/QOXUnitListBreakthroughMateLayer.h"

QOXUnitListBreakthroughMateLayer::~QOXUnitListBreakthroughMateLayer() = default;
