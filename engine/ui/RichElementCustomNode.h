#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/RichElement.h"

namespace engine {

// A node of the caller's, placed in the text as it is (it only gets the element's colour and
// opacity). The element holds one reference to it.
class RichElementCustomNode : public RichElement {
public:
    // nullptr, with a log line, for a null node.
    static RichElementCustomNode* create(int tag, const Color3B& color, std::uint8_t opacity, Node* customNode);
    RichElementCustomNode() : RichElement(Type::CUSTOM) {}

    // False, with a log line, for a null node.
    bool init(int tag, const Color3B& color, std::uint8_t opacity, Node* customNode);

    Node* getCustomNode() const { return _customNode.get(); }

private:
    RefPtr<Node> _customNode;
};

} // namespace engine
