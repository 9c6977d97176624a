#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Core/Widget/KWClippingNodeStencilOfTesselBuilder.h"
#include "engine/layout/NodeLoader.h"

// Makes KWClippingNodeStencilOfTesselBuilder for layout files, with the properties every node
// has; its shape comes as the custom property "shape".
class KWClippingNodeStencilOfTesselBuilderLoader
    : public ClassNodeLoader<KWClippingNodeStencilOfTesselBuilderLoader, KWClippingNodeStencilOfTesselBuilder,
                             engine::NodeLoader> {};
