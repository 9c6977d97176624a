#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Event/QOXPvPRankingRewardNode.h"

#include "engine/layout/NodeLoader.h"

// Makes QOXPvPRankingRewardNode for its layout file, with the properties every node has.
class QOXPvPRankingRewardNodeLoader
    : public ClassNodeLoader<QOXPvPRankingRewardNodeLoader, QOXPvPRankingRewardNode, engine::NodeLoader> {};
