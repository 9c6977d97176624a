#pragma once

#include "Core/Layout/KWClassLoader.h"
#include "Core/Widget/KWClippingNodeStencilOfTesselBuilder.h"
#include "engine/layout/NodeLoader.h"

// Makes KWClippingNodeStencilOfTesselBuilder for layout files, with the properties every node
// has; its shape comes as the custom property "shape".
class KWClippingNodeStencilOfTesselBuilderLoader
    : public KWClassLoader<KWClippingNodeStencilOfTesselBuilderLoader, engine::NodeLoader,
                           KWClippingNodeStencilOfTesselBuilder> {};
