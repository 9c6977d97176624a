/*
 * Keeps the picture name the layout reader hands over and turns it into a stencil sprite on
 * entering the stage, so the name has to arrive before onEnter to count for that entry.
 */
#include "Core/Widget/KWClippingNodeStencilOfTesselBuilder.h"

#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr const char* kShapeProperty = "shape";

} // namespace

void KWClippingNodeStencilOfTesselBuilder::onEnter()
{
    engine::ClippingNode::onEnter();
    if (_shape.empty()) {
        return;
    }
    engine::Sprite* stencil = engine::Sprite::create(_shape);
    if (!stencil) {
        engine::Log::warning("KWClippingNodeStencilOfTesselBuilder", "no picture " + _shape + " for the shape");
    }
    // Reached with null too when the picture did not load, so a stencil from an earlier entry is
    // not kept.
    setStencil(stencil);
    setInverted(false);
    setAlphaThreshold(0.0f);
}

bool KWClippingNodeStencilOfTesselBuilder::onAssignMember(engine::Ref* target, const std::string& memberName,
                                                          engine::Node* node)
{
    (void)target;
    (void)memberName;
    (void)node;
    return false;
}

bool KWClippingNodeStencilOfTesselBuilder::onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                                                  const engine::Value& value)
{
    // The target check leaves a "shape" meant for another node unclaimed.
    if (target != this || name != kShapeProperty) {
        return false;
    }
    _shape = value.asString();
    return true;
}
