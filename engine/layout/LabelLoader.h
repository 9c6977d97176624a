#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Loads "Label": "font" (a .fnt file makes a bitmap-font label, a .ttf/.otf or existing file a
// TrueType one, anything else a system font name), "fontSize", "text", "horizontalAlignment",
// "verticalAlignment" and "dimensions" ([width, height], 0 to fit the text on that axis).
class LabelLoader : public NodeLoader {
public:
    static LabelLoader* create();

    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool loadProperties(Node* node, LayoutProperties& properties) override;
};

} // namespace engine
