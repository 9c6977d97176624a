#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "EquipMenu/SetList/QOXEquipmentSetParamNode.h"

#include "engine/layout/NodeLoader.h"

// Makes QOXEquipmentSetParamNode for layout files, with the properties every node has.
class QOXEquipmentSetParamNodeLoader
    : public ClassNodeLoader<QOXEquipmentSetParamNodeLoader, QOXEquipmentSetParamNode, engine::NodeLoader> {};
