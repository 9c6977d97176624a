#include "Core/Layout/LayoutMembers.h"

void LayoutMembers::keep(const std::string& name, engine::Node* node)
{
    if (node == nullptr) {
        return;
    }
    _nodes.emplace_back(name, engine::RefPtr<engine::Node>(node));
}

engine::Node* LayoutMembers::find(const std::string& name) const
{
    for (const auto& [kept, node] : _nodes) {
        if (kept == name) {
            return node.get();
        }
    }
    return nullptr;
}
