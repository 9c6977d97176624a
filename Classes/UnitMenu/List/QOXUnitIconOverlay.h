#pragma once

namespace engine {
class Node;
}

// The grey-out both unit icon overlays share, so they darken exactly as the icon under them does.
class QOXUnitIconOverlay {
public:
    static void playGrayout(engine::Node* overlay);
    static void stopGrayout(engine::Node* overlay);
};
