#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Event/QOXEventPointRewardNode.h"

#include "engine/layout/NodeLoader.h"

// Makes QOXEventPointRewardNode for its layout file, with the properties every node has.
class QOXEventPointRewardNodeLoader
    : public ClassNodeLoader<QOXEventPointRewardNodeLoader, QOXEventPointRewardNode, engine::NodeLoader> {};
