#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Loads "ControlButton": "title", "font" and "fontSize" (the normal state's title label; a .ttf or
// .otf file makes a TrueType label, a .fnt file a bitmap-font one, anything else names a system
// font), "titleColor", "backgrounds" ({"normal", "highlighted", "disabled", "selected"}: image
// values, each a nine-slice background of that state), "preferredSize", "zoomOnTouchDown",
// "enabled" and "selector" ({"name", "target", "events"}: the handler and the control events it
// hears, "touchUpInside" when no list is given).
class ControlButtonLoader : public NodeLoader {
public:
    static ControlButtonLoader* create();

    Node* createNode(Node* parent, LayoutReader* reader) override;
    bool loadProperties(Node* node, LayoutProperties& properties) override;
};

} // namespace engine
