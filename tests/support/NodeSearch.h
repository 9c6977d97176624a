#pragma once

#include <functional>

namespace engine {
class Node;
}

namespace testsupport {

// The first node below `root` (not `root` itself) that matches, depth first, a node before its
// children; null for no root or no match.
engine::Node* findNode(engine::Node* root, const std::function<bool(engine::Node*)>& matches);
// The first node of that tag below `root`, depth first.
engine::Node* findTagged(engine::Node* root, int tag);

} // namespace testsupport
