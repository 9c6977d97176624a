#pragma once

#include "Classes/Debug/DebugSceneTestFixture.h"

#include "Connection/ServerSettings.h"
#include "Core/Scene/KWScene.h"

#include "engine/platform/Random.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemFont.h"
#include "support/NodeSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The UI test pages' frame: debug pages opened through the debug scene against the loopback
// server, with a seeded random generator, and the lookups the page tests share.
class FrameTestFixture : public DebugSceneTestFixture {
public:
    static constexpr long kSeed = 20150406;

    void SetUp() override
    {
        DebugSceneTestFixture::SetUp();
        engine::Random::srand48(kSeed);
        engine::MenuItemFont::resetDefaults();
    }
    void TearDown() override
    {
        engine::Random::holdAtMiddle(false);
        engine::MenuItemFont::resetDefaults();
        DebugSceneTestFixture::TearDown();
    }

    // Nodes of that class below the root, in tree order.
    template <typename T> static std::vector<T*> nodesOf(engine::Node* root)
    {
        std::vector<T*> found;
        collect(root, found);
        return found;
    }
    // The first label below the root showing that text, or null.
    static engine::Label* labelShowing(engine::Node* root, const std::string& text)
    {
        return dynamic_cast<engine::Label*>(testsupport::findNode(root, [&](engine::Node* node) {
            auto* label = dynamic_cast<engine::Label*>(node);
            return label != nullptr && label->getString() == text;
        }));
    }
    static engine::ControlButton* buttonTitled(engine::Node* root, const std::string& title)
    {
        return dynamic_cast<engine::ControlButton*>(testsupport::findNode(root, [&](engine::Node* node) {
            auto* button = dynamic_cast<engine::ControlButton*>(node);
            return button != nullptr && button->getTitleForState(engine::Control::State::NORMAL) == title;
        }));
    }
    static engine::MenuItemFont* itemShowing(engine::Node* root, const std::string& text)
    {
        return dynamic_cast<engine::MenuItemFont*>(testsupport::findNode(root, [&](engine::Node* node) {
            auto* item = dynamic_cast<engine::MenuItemFont*>(node);
            return item != nullptr && item->getString() == text;
        }));
    }
    // The id of the debug page or menu page on screen; -1 for none.
    static int shownPageId()
    {
        QOXPageLayer* page = shownPage();
        return page != nullptr ? page->getPageId() : -1;
    }
    // The game server at a port where nothing listens.
    static void makeServerUnreachable() { ASSERT_TRUE(ServerSettings::setGameServerUrl("https://127.0.0.1:1/")); }

private:
    template <typename T> static void collect(engine::Node* node, std::vector<T*>& found)
    {
        if (node == nullptr) {
            return;
        }
        if (auto* match = dynamic_cast<T*>(node)) {
            found.push_back(match);
        }
        for (engine::Node* child : node->getChildren()) {
            collect(child, found);
        }
    }
};
