#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/ClippingRectangleNode.h"

// Clips its children to its own rectangle, as the layout file sized it: the clipping region is
// taken from the content size each time the node enters the stage.
class KWClippingNodeOfTesselBuilder : public engine::ClippingRectangleNode {
public:
    ENGINE_CREATE_FUNC(KWClippingNodeOfTesselBuilder)

    KWClippingNodeOfTesselBuilder() = default;

    void onEnter() override;

    std::string getDumpClassName() const override { return "KWClippingNodeOfTesselBuilder"; }
};
