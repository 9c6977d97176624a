#include "QOX/Event/QOXEventBoxRewardLayer.h"

QOXEventBoxRewardLayer::~QOXEventBoxRewardLayer() = default;
