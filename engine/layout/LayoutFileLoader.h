#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Loads "LayoutFile": the root of another layout file, "file" (required, after the reader's root
// path), read as a nested document with its own timelines; this node's properties apply on top
// of the nested root's own.
class LayoutFileLoader : public NodeLoader {
public:
    static LayoutFileLoader* create();

    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool loadProperties(Node* node, LayoutProperties& properties) override;
};

} // namespace engine
