#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Loads "ScrollView": "size" is the view size (and the scrollable size unless "contentSize" or a
// container file gives another), "contentSize" the scrollable size, "container" a layout file
// (after the reader's root path) whose root becomes the scrolled container, "direction" ("none",
// "horizontal", "vertical" or "both"), "bounces" and "clipsToBounds". The file's children of a
// scroll view go into its container.
class ScrollViewLoader : public NodeLoader {
public:
    static ScrollViewLoader* create();

    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool loadProperties(Node* node, LayoutProperties& properties) override;
    Node* getChildParent(Node* node) override;
};

} // namespace engine
