#pragma once

#include "Core/Layout/MemberBinding.h"

#include "engine/base/Ref.h"

#include <map>
#include <string>

namespace engine {
class Node;
} // namespace engine

// How the story's layers bind their layout files' members: held retained by name table, and a
// name that arrives without a node reported as a fault of the file.
class SpeakLayoutMember {
public:
    // Binds the node to the member the tables list under the name (a node of the wrong kind is
    // refused and empties the member, see MemberBinding). A listed name without a node is reported
    // under the tag and empties the member. False when no table lists the name.
    template <typename... Members>
    static bool bind(const char* tag, const std::string& name, engine::Node* node,
                     const std::map<std::string, engine::RefPtr<Members>*>&... tables)
    {
        if (node != nullptr) {
            return MemberBinding::bindListed(name, node, tag, tables...);
        }
        const bool listed = (clearListed(tables, name) | ...);
        if (listed) {
            reportEmpty(tag, name);
        }
        return listed;
    }

private:
    template <typename T>
    static bool clearListed(const std::map<std::string, engine::RefPtr<T>*>& table, const std::string& name)
    {
        auto member = table.find(name);
        if (member == table.end()) {
            return false;
        }
        member->second->reset();
        return true;
    }
    static void reportEmpty(const char* tag, const std::string& name);
};
