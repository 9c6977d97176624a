#pragma once

#include "Classes/Core/Scene/ServerSceneTestFixture.h"

#include "Core/Scene/SceneManager.h"

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "support/NodeSearch.h"
#include "support/TouchInjector.h"

#include <string>

// The development-server scenes on a 640 x 960 design, talking to the loopback game server, with
// taps at the game's frame step.
class DebugServerSceneFixture : public ServerSceneTestFixture {
protected:
    DebugServerSceneFixture() : ServerSceneTestFixture(kNoTexts) {}

    void SetUp() override
    {
        ServerSceneTestFixture::SetUp();
        director()->setFrameSize(engine::Size(640.0f, 960.0f));
        director()->setDesignResolutionSize(640.0f, 960.0f, engine::ResolutionPolicy::ShowAll);
    }

    // The scene of that id running (in place of the one before), after its first frames; null when it cannot be made.
    template <typename SceneType> SceneType* open(scene_def::SceneId id)
    {
        KWScene* scene = SceneManager::sharedManager()->create(id);
        if (scene == nullptr) {
            return nullptr;
        }
        if (director()->getRunningScene() == nullptr) {
            director()->runWithScene(scene);
        } else {
            director()->replaceScene(scene);
        }
        _driver.stepFrames(2);
        return dynamic_cast<SceneType*>(scene);
    }

    // The button of that title below the node, or null.
    static engine::ControlButton* buttonTitled(engine::Node* root, const std::string& title)
    {
        return dynamic_cast<engine::ControlButton*>(testsupport::findNode(root, [&](engine::Node* node) {
            auto* button = dynamic_cast<engine::ControlButton*>(node);
            return button != nullptr && button->getTitleForState(engine::Control::State::NORMAL) == title;
        }));
    }

    // The first label below the node showing that text, or null.
    static engine::Label* labelShowing(engine::Node* root, const std::string& text)
    {
        return dynamic_cast<engine::Label*>(testsupport::findNode(root, [&](engine::Node* node) {
            auto* label = dynamic_cast<engine::Label*>(node);
            return label != nullptr && label->getString() == text;
        }));
    }

    bool tap(engine::Node* node)
    {
        testsupport::TouchInjector touches(_driver);
        return touches.tap(node);
    }

private:
    static constexpr const char* kNoTexts = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict/>
</plist>
)";
};
