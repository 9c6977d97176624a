#include "Core/Widget/NodeUtils.h"

bool NodeUtils::isAncestorsVisible(const engine::Node* node)
{
    if (node == nullptr) {
        return false;
    }
    for (const engine::Node* at = node; at != nullptr; at = at->getParent()) {
        if (!at->isVisible()) {
            return false;
        }
    }
    return true;
}

void NodeUtils::setGlobalZOrderRecursively(engine::Node* node, float globalZOrder)
{
    if (node == nullptr) {
        return;
    }
    node->setGlobalZOrder(globalZOrder);
    for (engine::Node* child : node->getChildren()) {
        setGlobalZOrderRecursively(child, globalZOrder);
    }
}
