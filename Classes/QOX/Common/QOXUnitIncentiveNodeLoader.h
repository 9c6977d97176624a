#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Common/QOXUnitIncentiveNode.h"

#include "engine/layout/NodeLoader.h"

// Makes QOXUnitIncentiveNode for its layout file, with the properties every node has (its size is
// the clipped page).
class QOXUnitIncentiveNodeLoader
    : public ClassNodeLoader<QOXUnitIncentiveNodeLoader, QOXUnitIncentiveNode, engine::NodeLoader> {};
