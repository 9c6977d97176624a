#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <string>
#include <utility>
#include <vector>

// The nodes a layout file binds to its owner by member name, held (retained) while the owner
// lives, so that the owner can look its buttons and labels up by the names the file gives them.
class LayoutMembers {
public:
    // Keeps the node under the name (the first one kept under a name is the one found); nothing for
    // null.
    void keep(const std::string& name, engine::Node* node);
    // The node kept under the name, or null.
    engine::Node* find(const std::string& name) const;
    // The node kept under the name when it is a T, else null.
    template <typename T> T* findAs(const std::string& name) const { return dynamic_cast<T*>(find(name)); }

private:
    std::vector<std::pair<std::string, engine::RefPtr<engine::Node>>> _nodes;
};
