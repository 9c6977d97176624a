#pragma once

#include "Classes/Connection/LayerTestFixture.h"

#include "Core/Scene/ModalCloseInTapLayer.h"
#include "Core/Scene/SceneDef.h"
#include "Core/Scene/SceneManager.h"
#include "QOX/PageMenu/QOXBaseScene.h"

#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/MenuItem.h"
#include "support/FrameDriver.h"
#include "support/NodeSearch.h"
#include "support/ResourcePack.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

// The menu's dialogs over the running menu scene (scene 21), with the downloaded half of the pack
// (their layouts and pictures) on the search paths and the loopback game server behind the pages
// they lead to. Frames run at 1/60 s.
class MenuDialogTestFixture : public LayerTestFixture {
public:
    void SetUp() override
    {
        LayerTestFixture::SetUp();
        engine::FileUtils::getInstance()->addSearchPath(testsupport::serverResourcesPath());
        ASSERT_NE(SceneManager::sharedManager()->replace(scene_def::SCENE_MENU_PAGE), nullptr);
        ASSERT_TRUE(_driver.stepUntil([] { return menuScene() != nullptr; }));
        _driver.stepFrames(1);
    }

    static QOXBaseScene* menuScene()
    {
        return dynamic_cast<QOXBaseScene*>(engine::Director::getInstance()->getRunningScene());
    }

    // The content inside a close-on-tap modal layer as the running scene's modal layer, on the
    // stage after one frame. The modal layer shown before goes, or, when asked, stays below on the
    // scene's stack.
    ModalCloseInTapLayer* showInModal(engine::Node* content, bool keepShownBelow = false)
    {
        auto* modal = engine::createWithInit<ModalCloseInTapLayer>();
        KWScene* scene = shownScene();
        if (modal == nullptr || scene == nullptr || content == nullptr) {
            return nullptr;
        }
        modal->setBGColor(engine::Color3B(0, 0, 0), 0);
        modal->setCloseButtonEnable(false);
        modal->addChild(content);
        if (keepShownBelow) {
            scene->displayModalLayer(modal);
        } else {
            scene->dismissAndDisplayModalLayer(modal);
        }
        _driver.stepFrames(1);
        return modal;
    }

    static ModalLayer* shownModal()
    {
        KWScene* scene = shownScene();
        return scene != nullptr ? scene->getDisplayedModalLayer() : nullptr;
    }

    // Buttons tagged 1 to count, each 100 x 50.
    static constexpr float kItemWidth = 100.0f;
    static constexpr float kItemHeight = 50.0f;
    static engine::Array* itemsTagged(int count)
    {
        engine::Array* items = engine::Array::create();
        for (int tag = 1; tag <= count; ++tag) {
            engine::MenuItem* item = engine::MenuItem::create(nullptr);
            item->setContentSize(engine::Size(kItemWidth, kItemHeight));
            item->setTag(tag);
            items->addObject(item);
        }
        return items;
    }

    // The name of the timeline the layout's manager runs or ran last.
    static std::string timelineOf(engine::Node* root)
    {
        engine::AnimationManager* manager = engine::AnimationManager::getFromNode(root);
        if (manager == nullptr) {
            return "(no manager)";
        }
        const std::string running = manager->getRunningSequenceName();
        return running.empty() ? manager->getLastCompletedSequenceName() : running;
    }

    testsupport::TouchInjector _touch{_driver};
};
