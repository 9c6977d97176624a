#pragma once

namespace engine {

class Node;
class NodeLoader;

// Told when a node of a layout file is complete: its children are built and its members and
// custom properties are assigned. The reader calls it on the node itself (when the node implements
// it) and then on the reader's own listener.
class NodeLoaderListener {
public:
    virtual ~NodeLoaderListener() = default;

    virtual void onNodeLoaded(Node* node, NodeLoader* loader) = 0;
};

} // namespace engine
