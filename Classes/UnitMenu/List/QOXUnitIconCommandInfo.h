#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

class QOXUnit;

// A unit's four command icons in a row, hung on a unit icon as its info node. Made anew for each
// refresh of the icon and greyed out with it.
class QOXUnitIconCommandInfo : public engine::Node {
public:
    ENGINE_CREATE_FUNC(QOXUnitIconCommandInfo)

    bool init() override { return engine::Node::init(); }

    // The size is the icon's; the row has fixed places and does not use it.
    void setup(const engine::Size& size, QOXUnit* unit);
    // Slot 1-4; command id -1 hides the slot, 0 shows the "no command" icon.
    void updateIcon(int tag, long commandId);
    void playGrayout();
    void stopGrayout();

    std::string getDumpClassName() const override { return "QOXUnitIconCommandInfo"; }
};
