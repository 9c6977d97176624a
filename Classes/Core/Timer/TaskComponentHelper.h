#pragma once

#include <string>

namespace engine {
class Node;
}

// The node-side shortcuts to a node's "task" component; each does nothing for a null node or one
// without such a component.
class TaskComponentHelper {
public:
    static void enabledTask(engine::Node* node, const std::string& name);
    static void disabledTask(engine::Node* node, const std::string& name);
    // With `enable`, enables the task first; then runs it (once: running removes it).
    static void doTask(engine::Node* node, const std::string& name, bool enable);
};
