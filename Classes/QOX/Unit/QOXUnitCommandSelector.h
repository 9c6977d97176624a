#pragma once

#include "Battle/PartyStatus/CommandSelector.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {
class Array;
class Node;
} // namespace engine

// The row of a unit's command buttons on the menu cards: the battle's selector with the second
// button kind and without any battle rule. Every button that holds a command looks usable, the
// selected one glows, and the card lays the buttons out over the area its layout gives them,
// either in one row or in a grid.
class QOXUnitCommandSelector : public CommandSelector {
public:
    ENGINE_CREATE_FUNC(QOXUnitCommandSelector)

    using CommandSelector::init;
    // The four buttons of the second kind, tags 1001 to 1004.
    bool init() override;
    // The base's set-up, then every button that holds a command in the usable look.
    void setupCommandButtons(engine::Array* commands) override;
    // Each button's own frame update; the selected one also plays its selecting glow.
    void update(float dt) override;

    // One row across the rectangle's size, the gaps equal, the buttons centred in its height.
    void setSelectorLayout(const engine::Rect& rect);
    // A grid of `perRow` buttons a row, filled from the top, the gaps equal both ways; every
    // button is unselected. Nothing for a row length below 1.
    void setSelectorLayout(const engine::Rect& rect, int perRow);
    // A card's buttons over the area its layout marks for them: the selector, made as a child of
    // the area when the card has none yet, takes the area's size and position and lays its
    // buttons out over the area's bounding box, `perRow` a row. Nothing without an area.
    static void placeOver(engine::RefPtr<QOXUnitCommandSelector>& selector, engine::Node* area, int perRow);
    // The tag of the last button before the first blank one; 0 when the first is blank or there
    // are no buttons.
    int getLastSelectableButtonTag() const;

    std::string getDumpClassName() const override { return "QOXUnitCommandSelector"; }
};
