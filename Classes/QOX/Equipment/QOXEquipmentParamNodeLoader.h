#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Equipment/QOXEquipmentParamNode.h"

#include "engine/layout/NodeLoader.h"

// Makes QOXEquipmentParamNode for layout files, with the properties every node has.
class QOXEquipmentParamNodeLoader
    : public ClassNodeLoader<QOXEquipmentParamNodeLoader, QOXEquipmentParamNode, engine::NodeLoader> {};
