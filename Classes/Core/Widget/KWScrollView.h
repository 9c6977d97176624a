#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/ScrollView.h"

namespace engine {
class Node;
} // namespace engine

// The engine's scroll view with two switches for screens that nest it among other touch
// takers: whether its touches are kept from the views below, and which node its touch listener
// belongs to, so that its place in the touch order can follow another node (a scroll view inside
// a dialog hears touches in the dialog's turn).
class KWScrollView : public engine::ScrollView {
public:
    ENGINE_CREATE_FUNC(KWScrollView)

    KWScrollView() = default;

    bool init() override;

    // Nothing while the view has no touch listener.
    void setSwallowTouches(bool swallow);
    // Registers the touch listener again, with scene-graph priority for `node`, keeping its
    // swallowing. Nothing while the view has no listener; a null node is refused with a log line
    // and the listener stays where it was.
    void replaceAssociatedNodeOfTouchListener(engine::Node* node);

    std::string getDumpClassName() const override { return "KWScrollView"; }
};
