#include "UnitMenu/DeckAll/QOXUnitListDeckAllLayer.h"

QOXUnitListDeckAllLayer::~QOXUnitListDeckAllLayer() = default;
