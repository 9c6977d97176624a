#include "Collection/Unit/QOXUnitCollectionLayer.h"

QOXUnitCollectionLayer::~QOXUnitCollectionLayer() = default;
