#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/scene/ClippingNode.h"

#include <string>

// Clips its children to the shape of a picture: the layout file names the picture in the custom
// property "shape", and on entering the stage the stencil becomes a sprite of it, so the children
// show wherever the picture is not fully transparent. Without a shape nothing is clipped.
class KWClippingNodeStencilOfTesselBuilder : public engine::ClippingNode, public engine::MemberVariableAssigner {
public:
    ENGINE_CREATE_FUNC(KWClippingNodeStencilOfTesselBuilder)

    KWClippingNodeStencilOfTesselBuilder() = default;

    void onEnter() override;

    // Declines every member: the node binds none.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // Takes "shape" for this node itself (as text); declines everything else.
    bool onAssignCustomProperty(engine::Ref* target, const std::string& name, const engine::Value& value) override;

    const std::string& getShape() const { return _shape; }

    std::string getDumpClassName() const override { return "KWClippingNodeStencilOfTesselBuilder"; }

private:
    std::string _shape;
};
