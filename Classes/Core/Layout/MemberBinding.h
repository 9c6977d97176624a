#pragma once

#include "engine/base/Ref.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

#include <map>
#include <string>

// Binding of the named nodes of a layout file to a screen's members. A node of the wrong kind
// under a member's name is refused with a log line under the screen's tag, so the screen runs
// without that member rather than on a node it cannot use.
class MemberBinding {
public:
    // True when the node is of the member's kind and now held by it.
    template <typename T>
    static bool bindAs(engine::RefPtr<T>& member, engine::Node* node, const char* tag, const std::string& name)
    {
        return bindAs(member, node, [tag, &name] {
            engine::Log::error(tag, "the layout's \"" + name + "\" is not of the kind the screen needs; left unbound");
        });
    }

    // The same, and a refused node empties the member rather than leaving it as it was: the screen
    // runs without what its file failed to give.
    template <typename T>
    static bool bindOrClear(engine::RefPtr<T>& member, engine::Node* node, const char* tag, const std::string& name)
    {
        if (bindAs(member, node, tag, name)) {
            return true;
        }
        member.reset();
        return false;
    }

    // Binds the node to the member listed under the name in one of the tables (name to member, one
    // table per kind), as bindOrClear does; false when no table lists the name.
    template <typename... Members>
    static bool bindListed(const std::string& name, engine::Node* node, const char* tag,
                           const std::map<std::string, engine::RefPtr<Members>*>&... tables)
    {
        return (bindListedIn(tables, name, node, tag) || ...);
    }

    // The same as bindAs, with the refusal told by `refuse`, for a screen whose refusals have a log line
    // of their own.
    template <typename T, typename Refuse>
    static bool bindAs(engine::RefPtr<T>& member, engine::Node* node, Refuse refuse)
    {
        auto* typed = dynamic_cast<T*>(node);
        if (typed == nullptr) {
            refuse();
            return false;
        }
        member = typed;
        return true;
    }

private:
    template <typename T>
    static bool bindListedIn(const std::map<std::string, engine::RefPtr<T>*>& table, const std::string& name,
                             engine::Node* node, const char* tag)
    {
        auto member = table.find(name);
        if (member == table.end()) {
            return false;
        }
        bindOrClear(*member->second, node, tag, name);
        return true;
    }
};
