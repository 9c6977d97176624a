#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Equipment/QOXEquipmentDialogParamNode.h"

#include "engine/layout/NodeLoader.h"

// Makes QOXEquipmentDialogParamNode for layout files, with the properties every node has.
class QOXEquipmentDialogParamNodeLoader
    : public ClassNodeLoader<QOXEquipmentDialogParamNodeLoader, QOXEquipmentDialogParamNode, engine::NodeLoader> {};
