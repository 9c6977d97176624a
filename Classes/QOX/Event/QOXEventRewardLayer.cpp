#include "QOX/Event/QOXEventRewardLayer.h"

QOXEventRewardLayer::~QOXEventRewardLayer() = default;
