#include "Profile/QOXProfileLayer.h"

QOXProfileLayer::~QOXProfileLayer() = default;
