#pragma once

#include "Classes/QOX/PageMenu/MenuPageTestFixture.h"

#include "Core/Scene/SceneManager.h"
#include "Debug/Menu/MenuLayer.h"
#include "Debug/Scene.h"

#include "engine/base/Ref.h"
#include "engine/director/Director.h"

#include <gtest/gtest.h>

// A debug menu on the debug scene: the menu page world (portrait screen, the server's resource
// half, the loopback game server, recording activity and audio), the debug scene made by the scene
// manager and running, and a menu made as the page factory makes it (construction and init) and
// shown as the scene's page. The test keeps the scene and the menu, so both can still be asked
// about after a row has replaced the scene.
class DebugMenuTestFixture : public MenuPageTestFixture {
public:
    void SetUp() override
    {
        MenuPageTestFixture::SetUp();
        _debugScene = dynamic_cast<Debug::Scene*>(SceneManager::sharedManager()->replace(scene_def::SCENE_DEBUG));
        ASSERT_NE(_debugScene.get(), nullptr);
        ASSERT_TRUE(runUntil([&] { return director()->getRunningScene() == _debugScene.get(); }));
        _driver.stepFrames(2);
    }

    void TearDown() override
    {
        _menu = nullptr;
        _debugScene = nullptr;
        MenuPageTestFixture::TearDown();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }

    // The menu of the class as the debug scene's page of its id; null (and a failure) when its
    // init fails.
    template <class Menu> Menu* showMenu()
    {
        Menu* menu = engine::createWithInit<Menu>();
        EXPECT_NE(menu, nullptr) << "the menu's init failed";
        if (menu == nullptr) {
            return nullptr;
        }
        menu->setPageId(Menu::kPageId);
        _debugScene->setPageId(Menu::kPageId);
        _debugScene->pushContentsLayer(menu);
        _menu = menu;
        _driver.stepFrames(1);
        return menu;
    }

    // Choosing a row as its second tap does: by its tag.
    void choose(unsigned int tag) { _menu->chosenItem(_menu->getItemByTag(tag)); }

    // The debug scene is still the one on screen.
    bool debugSceneShown() const { return shownScene() == _debugScene.get(); }

    engine::RefPtr<Debug::Scene> _debugScene;
    engine::RefPtr<Debug::MenuLayer> _menu;
};
