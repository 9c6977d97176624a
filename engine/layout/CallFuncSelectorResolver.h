#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <string>

namespace engine {

class Node;

// What a timeline's callback keyframe calls; the node is the root of the document whose timeline
// reached the keyframe.
using CallFuncHandler = std::function<void(Node* node)>;

// Implemented by the objects that handle the callback keyframes of a layout file's timelines.
// Resolved once per keyframe when the file has been read: the binding's target first, then the
// reader's selector resolver when it implements this interface too.
class CallFuncSelectorResolver {
public:
    virtual ~CallFuncSelectorResolver() = default;

    // The handler of the callback's selector name, or an empty function when the name is unknown.
    virtual CallFuncHandler onResolveCallFuncSelector(Ref* target, const std::string& selectorName) = 0;
};

} // namespace engine
