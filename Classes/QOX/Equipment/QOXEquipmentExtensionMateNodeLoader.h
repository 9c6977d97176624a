#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Equipment/QOXEquipmentExtensionMateNode.h"

#include "engine/layout/NodeLoader.h"

// Makes QOXEquipmentExtensionMateNode for its layout file; its properties load as the engine node's.
class QOXEquipmentExtensionMateNodeLoader
    : public ClassNodeLoader<QOXEquipmentExtensionMateNodeLoader, QOXEquipmentExtensionMateNode, engine::NodeLoader> {
};
