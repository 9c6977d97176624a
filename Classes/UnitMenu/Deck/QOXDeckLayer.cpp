#include "UnitMenu/Deck/QOXDeckLayer.h"

QOXDeckLayer::~QOXDeckLayer() = default;
