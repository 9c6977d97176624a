#include "UnitMenu/List/QOXUnitListLayer.h"

QOXUnitListLayer::~QOXUnitListLayer() = default;
