#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace engine {
class LayerColor;
}

class QOXUnit;

// A unit's three equipment slots, hung on a unit icon as its info node: what each slot holds, and
// the slots the unit has not opened covered in dark.
class QOXUnitIconEquipInfo : public engine::Node {
public:
    static constexpr int kSlotTagBase = 10;
    static constexpr float kSlotSize = 26.0f;

    ENGINE_CREATE_FUNC(QOXUnitIconEquipInfo)

    bool init() override { return engine::Node::init(); }

    void setup(QOXUnit* unit);
    // Slot category 1 weapon, 2 armour, 3 accessory; a null unit hides the slot.
    void updateIcon(int category, QOXUnit* unit);
    void playGrayout();
    void stopGrayout();

    // In the order they were made; they are children and go with the node.
    const std::vector<engine::LayerColor*>& getCovers() const { return _covers; }

    std::string getDumpClassName() const override { return "QOXUnitIconEquipInfo"; }

private:
    void updateCovers(QOXUnit* unit);

    std::vector<engine::LayerColor*> _covers;
};
