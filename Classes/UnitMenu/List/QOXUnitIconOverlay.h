#pragma once

class QOXUnitIcon;

namespace engine {
class Node;
}

// The grey-out both unit icon overlays share, so they darken exactly as the icon under them does.
class QOXUnitIconOverlay {
public:
    static void playGrayout(engine::Node* overlay);
    static void stopGrayout(engine::Node* overlay);
    // The icon's overlay (its custom info, when it is one of the two overlays) greyed exactly while
    // the icon is; nothing for a null icon or one without an overlay.
    static void followGrayoutOf(QOXUnitIcon* icon);
};
