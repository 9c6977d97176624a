#pragma once

#include "Core/Widget/ScrollNavigator.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"
#include "support/NodeSearch.h"

#include <cmath>

// What the suites of the pages built as one tall scroll with an indicator read off the screen.
namespace scrollpage {

// The layout's back control (the button titled "Back") under the node; null without one.
inline engine::ControlButton* backControl(engine::Node* root)
{
    return dynamic_cast<engine::ControlButton*>(testsupport::findNode(root, [](engine::Node* node) {
        auto* button = dynamic_cast<engine::ControlButton*>(node);
        return button != nullptr && button->getCurrentTitle() == "Back";
    }));
}

// Where the indicator's pointer stands along its bar, 0 at the bottom and 1 at the top; NaN
// without an indicator.
inline float pointerRatio(const ScrollNavigator* navigator)
{
    engine::Scale9Sprite* pointer = navigator != nullptr ? navigator->getPointer() : nullptr;
    if (pointer == nullptr) {
        return NAN;
    }
    const float travel = navigator->getContentSize().height - pointer->getPreferredSize().height;
    return (pointer->getPositionY() - pointer->getPreferredSize().height / 2.0f) / travel;
}

// The number of indicators among the page's children.
inline int indicatorsOn(const engine::Node* page)
{
    int count = 0;
    for (engine::Node* child : page->getChildren()) {
        count += dynamic_cast<ScrollNavigator*>(child) != nullptr ? 1 : 0;
    }
    return count;
}

} // namespace scrollpage
