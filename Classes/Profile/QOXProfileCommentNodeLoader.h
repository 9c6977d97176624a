#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Profile/QOXProfileCommentNode.h"

#include "engine/layout/NodeLoader.h"

// Makes QOXProfileCommentNode for its layout file, with the properties every node has.
class QOXProfileCommentNodeLoader
    : public ClassNodeLoader<QOXProfileCommentNodeLoader, QOXProfileCommentNode, engine::NodeLoader> {};
