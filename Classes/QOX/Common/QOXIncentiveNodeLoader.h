#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Common/QOXIncentiveNode.h"

#include "engine/layout/NodeLoader.h"

// Makes QOXIncentiveNode for its layout file, with the properties every node has.
class QOXIncentiveNodeLoader : public ClassNodeLoader<QOXIncentiveNodeLoader, QOXIncentiveNode, engine::NodeLoader> {};
