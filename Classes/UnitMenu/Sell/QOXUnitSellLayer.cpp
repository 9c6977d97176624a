#include "UnitMenu/Sell/QOXUnitSellLayer.h"

QOXUnitSellLayer::~QOXUnitSellLayer() = default;
