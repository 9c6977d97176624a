#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

// Shows its children only where its stencil node draws (or, inverted, only where it does not).
// With a stencil that has a texture, only pixels whose alpha is above the alpha threshold count
// as drawn; the threshold 1 (the default) counts every pixel the stencil covers. The stencil is not
// a child: it is placed in this node's space, enters and leaves the stage with this node, and is
// never shown itself.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    // A null stencil is allowed: the node then clips nothing away.
    static ClippingNode* create(Node* stencil);

    bool init() override;
    virtual bool init(Node* stencil);

    Node* getStencil() const { return _stencil.get(); }
    // Replaces the stencil; on a running node the old one exits and the new one enters.
    virtual void setStencil(Node* stencil);
    float getAlphaThreshold() const { return _alphaThreshold; }
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    bool isInverted() const { return _inverted; }
    void setInverted(bool inverted) { _inverted = inverted; }
    bool hasContent() const { return getChildrenCount() > 0; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;

    std::string getDumpClassName() const override { return "ClippingNode"; }
    // " stencil=<class or none> inverted=<0|1> alphaThreshold=<value>".
    std::string getDumpExtra() const override;

protected:
    ClippingNode() = default;

private:
    RefPtr<Node> _stencil;
    float _alphaThreshold = 1.0f;
    bool _inverted = false;
};

} // namespace engine
