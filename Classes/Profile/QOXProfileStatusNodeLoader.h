#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Profile/QOXProfileStatusNode.h"

#include "engine/layout/NodeLoader.h"

// Makes QOXProfileStatusNode for its layout file, with the properties every node has.
class QOXProfileStatusNodeLoader
    : public ClassNodeLoader<QOXProfileStatusNodeLoader, QOXProfileStatusNode, engine::NodeLoader> {};
