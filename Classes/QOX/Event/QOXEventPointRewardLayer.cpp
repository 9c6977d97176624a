#include "QOX/Event/QOXEventPointRewardLayer.h"

QOXEventPointRewardLayer::~QOXEventPointRewardLayer() = default;
