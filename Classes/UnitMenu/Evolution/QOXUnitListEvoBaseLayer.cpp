#include "UnitMenu/Evolution/QOXUnitListEvoBaseLayer.h"

QOXUnitListEvoBaseLayer::~QOXUnitListEvoBaseLayer() = default;
