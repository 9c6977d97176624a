#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <string>

namespace engine {

class Node;

// Implemented by the objects that receive the nodes and custom properties of a layout file. The
// reader looks for it with dynamic_cast: on the binding's target (the owner or the document root)
// for members, on the node itself for its custom properties; when that object declines (or does
// not implement the interface), the reader's own assigner, if one was given, is asked.
class MemberVariableAssigner {
public:
    virtual ~MemberVariableAssigner() = default;

    // A node the file names as a member. True when the name was bound.
    virtual bool onAssignMember(Ref* target, const std::string& memberName, Node* node) = 0;

    // One custom property of the node `target`, with the type the file gave it (integer, float,
    // boolean or text). Called after the node's members are bound and before any timeline of the
    // file runs. True when the property was taken.
    virtual bool onAssignCustomProperty(Ref* target, const std::string& name, const Value& value)
    {
        (void)target;
        (void)name;
        (void)value;
        return false;
    }
};

} // namespace engine
