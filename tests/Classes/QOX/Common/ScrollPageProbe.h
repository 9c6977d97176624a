#pragma once

#include "Core/Widget/ScrollNavigator.h"
#include "QOX/Common/QOXIncentiveNode.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Unit/QOXUnit.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"
#include "support/NodeSearch.h"

#include <cmath>
#include <string>
#include <vector>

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

// What each featured entry holds: "unit <name>", "equipment <name>" or "none", then its
// background, belt and text, "|" between them.
inline std::vector<std::string> describe(const std::vector<QOXIncentiveNode::Config>& incentives)
{
    std::vector<std::string> held;
    for (const QOXIncentiveNode::Config& config : incentives) {
        std::string name = "none";
        if (auto* unit = dynamic_cast<QOXUnit*>(config.contents.get())) {
            name = "unit " + unit->getMaster().name;
        } else if (auto* equipment = dynamic_cast<QOXEquipment*>(config.contents.get())) {
            name = "equipment " + equipment->getMaster().name;
        }
        held.push_back(name + "|" + config.bgPath + "|" + config.beltPath + "|" + config.desc);
    }
    return held;
}

} // namespace scrollpage
