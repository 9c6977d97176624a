#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Common/QOXUnitAddListNode.h"

#include "engine/layout/NodeLoader.h"

// Makes QOXUnitAddListNode for its layout file; its properties load as the engine node's.
class QOXUnitAddListNodeLoader
    : public ClassNodeLoader<QOXUnitAddListNodeLoader, QOXUnitAddListNode, engine::NodeLoader> {};
