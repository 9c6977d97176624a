#include "UnitMenu/Mix/QOXMixConfLayer.h"

QOXMixConfLayer::~QOXMixConfLayer() = default;
