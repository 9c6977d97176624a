#pragma once

#include "engine/platform/Log.h"

#include <string>

namespace engine {
class Node;
}

// Binding of the layout members of the result's layers and nodes: a member keeps its node
// retained, and a node of another kind than the member's is refused, leaving the member unchanged.
class BattleResultMember {
public:
    // A named member tells of a refused node in the log; an unnamed one only answers false.
    template <typename T> static bool bind(T*& member, engine::Node* node, const std::string& name = "")
    {
        auto* typed = dynamic_cast<T*>(node);
        if (typed == nullptr) {
            if (!name.empty()) {
                engine::Log::warning("BattleResultMember", "member \"" + name + "\" is of another kind");
            }
            return false;
        }
        typed->retain();
        if (member != nullptr) {
            member->release();
        }
        member = typed;
        return true;
    }

    template <typename T> static void release(T*& member)
    {
        if (member != nullptr) {
            member->release();
            member = nullptr;
        }
    }
};
