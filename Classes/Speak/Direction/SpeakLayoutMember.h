#pragma once

#include "Core/Layout/MemberBinding.h"

#include "engine/base/Ref.h"

#include <map>
#include <string>

namespace engine {
class AnimationManager;
class AnimationManagerDelegate;
class Node;
} // namespace engine

// What the story's window layers share about their layout files: members held retained by name
// table, a name that arrives without a node reported as a fault of the file, and the file's
// animation manager heard while the layer is on the stage.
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

    // The animation manager of the layout whose root is `root`, with `delegate` as its completion
    // delegate; null (nothing told) when the root has none.
    static engine::AnimationManager* listen(engine::Node* root, engine::AnimationManagerDelegate* delegate);
    // The manager forgets `delegate` when it is still the one it tells; nothing for a null manager.
    static void stopListening(engine::AnimationManager* manager, engine::AnimationManagerDelegate* delegate);
    // Runs the timeline of that name; false (one log line under the tag) without a manager or when
    // the file has no timeline of that name.
    static bool run(engine::AnimationManager* manager, const char* tag, const std::string& name);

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
