#include "Core/Layout/KWCCBAnimationManagerDelegate.h"

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

bool KWCCBAnimationManagerDelegate::passToAncestor(engine::Node* from, const char* name, engine::Node* node)
{
    if (from == nullptr) {
        return false;
    }
    for (engine::Node* ancestor = from->getParent(); ancestor != nullptr; ancestor = ancestor->getParent()) {
        auto* delegate = dynamic_cast<KWCCBAnimationManagerDelegate*>(ancestor);
        if (delegate == nullptr) {
            continue;
        }
        // The ancestor may take the page that told it off the tree; it stays alive until the
        // notice has gone up.
        engine::RefPtr<engine::Node> keep(ancestor);
        delegate->completedAnimationSequenceNamed(name, node);
        return true;
    }
    return false;
}
