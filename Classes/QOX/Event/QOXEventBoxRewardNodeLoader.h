#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Event/QOXEventBoxRewardNode.h"

#include "engine/layout/NodeLoader.h"

// Makes QOXEventBoxRewardNode for its layout file, with the properties every node has.
class QOXEventBoxRewardNodeLoader
    : public ClassNodeLoader<QOXEventBoxRewardNodeLoader, QOXEventBoxRewardNode, engine::NodeLoader> {};
