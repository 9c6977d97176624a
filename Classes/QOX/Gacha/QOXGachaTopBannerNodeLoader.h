#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Gacha/QOXGachaTopBannerNode.h"

#include "engine/layout/NodeLoader.h"

// Makes QOXGachaTopBannerNode for its layout file and for the gacha top's layout that holds it,
// with the properties every node has.
class QOXGachaTopBannerNodeLoader
    : public ClassNodeLoader<QOXGachaTopBannerNodeLoader, QOXGachaTopBannerNode, engine::NodeLoader> {};
