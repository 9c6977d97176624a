#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Core/Widget/KWClippingNodeOfTesselBuilder.h"
#include "engine/layout/NodeLoader.h"

// Makes KWClippingNodeOfTesselBuilder for layout files, with the properties every node has (its
// size is the clipped rectangle).
class KWClippingNodeOfTesselBuilderLoader
    : public ClassNodeLoader<KWClippingNodeOfTesselBuilderLoader, KWClippingNodeOfTesselBuilder, engine::NodeLoader> {};
