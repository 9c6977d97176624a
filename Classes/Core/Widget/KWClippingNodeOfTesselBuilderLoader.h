#pragma once

#include "Core/Layout/KWClassLoader.h"
#include "Core/Widget/KWClippingNodeOfTesselBuilder.h"
#include "engine/layout/NodeLoader.h"

// Makes KWClippingNodeOfTesselBuilder for layout files, with the properties every node has (its
// size is the clipped rectangle).
class KWClippingNodeOfTesselBuilderLoader
    : public KWClassLoader<KWClippingNodeOfTesselBuilderLoader, engine::NodeLoader, KWClippingNodeOfTesselBuilder> {};
