#include "QOX/Event/QOXPvPRankingRewardLayer.h"

QOXPvPRankingRewardLayer::~QOXPvPRankingRewardLayer() = default;
