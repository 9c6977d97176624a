#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Common/QOXEquipmentIncentiveNode.h"

#include "engine/layout/NodeLoader.h"

// Makes QOXEquipmentIncentiveNode for its layout file, with the properties every node has (its
// size is the clipped page).
class QOXEquipmentIncentiveNodeLoader
    : public ClassNodeLoader<QOXEquipmentIncentiveNodeLoader, QOXEquipmentIncentiveNode, engine::NodeLoader> {};
