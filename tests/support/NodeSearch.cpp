/*
 * Recurses through getChildren in its order, testing a child before going into it, and unwinds at
 * the first match. findTagged is the same walk with a tag comparison as its test.
 */
#include "support/NodeSearch.h"

#include "engine/scene/Node.h"

namespace testsupport {

engine::Node* findNode(engine::Node* root, const std::function<bool(engine::Node*)>& matches)
{
    if (root == nullptr) {
        return nullptr;
    }
    for (engine::Node* child : root->getChildren()) {
        if (matches(child)) {
            return child;
        }
        if (engine::Node* deeper = findNode(child, matches)) {
            return deeper;
        }
    }
    return nullptr;
}

engine::Node* findTagged(engine::Node* root, int tag)
{
    return findNode(root, [tag](engine::Node* node) { return node->getTag() == tag; });
}

} // namespace testsupport
