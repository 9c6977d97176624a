#pragma once

#include "Classes/Debug/DebugSceneTestFixture.h"

#include "Core/Scene/ModalLayer.h"
#include "QOX/Unit/QOXUnitSortPanel.h"
#include "support/NodeSearch.h"

#include "engine/platform/Random.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <string>

// The unit widget test pages: a debug page opened through the debug scene with the random
// generator seeded first, so its made-up units are the same on every run, and the sort panel
// they share worked with a finger.
class UnitTestPageFixture : public DebugSceneTestFixture {
public:
    static constexpr long kSeed = 4242;
    // Long enough for the sort panel's appearing to end.
    static constexpr double kPanelSettled = 0.5;

    template <typename Page> Page* openSeeded(int pageId, long seed = kSeed)
    {
        engine::Random::srand48(seed);
        return openDebugPageAs<Page>(pageId);
    }

    static ModalLayer* shownModal()
    {
        QOXScene* scene = menuScene();
        return scene != nullptr ? scene->getDisplayedModalLayer() : nullptr;
    }
    static QOXUnitSortPanel* shownSortPanel()
    {
        ModalLayer* modal = shownModal();
        if (modal == nullptr) {
            return nullptr;
        }
        for (engine::Node* node : modal->getContentsNode()) {
            if (auto* panel = dynamic_cast<QOXUnitSortPanel*>(node)) {
                return panel;
            }
        }
        return nullptr;
    }

    // In the shown panel: the sort button of the id (none for 0), then OK. False when there is no
    // panel or a finger found nothing to press.
    bool chooseInPanel(int sortId)
    {
        QOXUnitSortPanel* panel = shownSortPanel();
        EXPECT_NE(panel, nullptr) << "no sort panel";
        if (panel == nullptr) {
            return false;
        }
        _driver.stepSeconds(kPanelSettled);
        if (sortId != 0) {
            engine::Node* button =
                panel->getSortMenu() != nullptr ? panel->getSortMenu()->getChildByTag(sortId) : nullptr;
            EXPECT_NE(button, nullptr) << "no sort button " << sortId;
            if (button == nullptr || !_touches.tap(button)) {
                return false;
            }
        }
        return _touches.tap(panel->getExecButton());
    }

    // A tap on the close-on-tap layer beside the panel, low on the screen.
    void tapBesidePanel() { _touches.tap(engine::Vec2(20.0f, 20.0f)); }

    // The control button of the page with that title, or null.
    static engine::ControlButton* buttonTitled(engine::Node* page, const std::string& title)
    {
        return dynamic_cast<engine::ControlButton*>(testsupport::findNode(page, [&](engine::Node* node) {
            auto* button = dynamic_cast<engine::ControlButton*>(node);
            return button != nullptr && button->getTitleForState(engine::Control::State::NORMAL) == title;
        }));
    }
};
