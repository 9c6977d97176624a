#pragma once

#include "Classes/Core/Scene/ServerSceneTestFixture.h"

#include "Battle/BattleDataManager.h"
#include "Battle/Result/Base/BattleResultLayer.h"
#include "Battle/Result/Base/BattleResultScene.h"
#include "Core/Json/KWJSON.h"
#include "Core/Save/SaveDataManager.h"
#include "Core/Scene/SceneManager.h"
#include "Web/WebScene.h"

#include "engine/base/Ref.h"
#include "support/ResourcePack.h"

#include <gtest/gtest.h>

#include <string>

// A result scene with its layouts and pictures from the server half of the pack, set up from a
// document without any request (a scene that has its data fetches nothing on entry), and the
// saved battle file the result's end deletes.
class ResultSceneTestFixture : public ServerSceneTestFixture {
protected:
    // The alert's text only, told apart from the pack's own.
    static constexpr const char* kContactTexts = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>ConnectionError_Retry_Contact</key><string>[contact]</string>
</dict>
</plist>
)";

    explicit ResultSceneTestFixture(const char* texts = kContactTexts) : ServerSceneTestFixture(texts) {}

    void SetUp() override
    {
        ServerSceneTestFixture::SetUp();
        engine::FileUtils::getInstance()->addSearchPath(testsupport::serverResourcesPath());
        WebScene::_accessUrl.clear();
    }

    void TearDown() override
    {
        WebScene::_accessUrl.clear();
        _scene = nullptr;
        ServerSceneTestFixture::TearDown();
    }

    BattleResultScene* enter(const std::string& document)
    {
        engine::RefPtr<KWJSON> json(KWJSON::createWithJSONString(document.c_str()));
        EXPECT_NE(json.get(), nullptr) << document;
        _scene =
            dynamic_cast<BattleResultScene*>(SceneManager::sharedManager()->create(scene_def::SCENE_BATTLE_RESULT));
        EXPECT_NE(_scene.get(), nullptr);
        if (!_scene || !json) {
            return nullptr;
        }
        _scene->initialize(json.get());
        // A case after another replaces the scene the one before left running.
        if (director()->getRunningScene() != nullptr) {
            director()->replaceScene(_scene.get());
        } else {
            director()->runWithScene(_scene.get());
        }
        _driver.stepFrames(1);
        return _scene.get();
    }

    BattleResultLayer* layer() const
    {
        return _scene ? dynamic_cast<BattleResultLayer*>(_scene->getResultLayer()) : nullptr;
    }

    // The first child of the result layer of that class, or null.
    template <typename T> T* childOfLayer() const
    {
        BattleResultLayer* result = layer();
        if (result == nullptr) {
            return nullptr;
        }
        for (engine::Node* child : result->getChildren()) {
            if (auto* page = dynamic_cast<T*>(child)) {
                return page;
            }
        }
        return nullptr;
    }

    // Steps frames until the result layer shows a T or `frames` have passed.
    template <typename T> T* stepUntilShown(int frames = 1200)
    {
        for (int frame = 0; frame < frames && childOfLayer<T>() == nullptr && shownScene() == _scene.get(); ++frame) {
            _driver.stepFrames(1);
        }
        return childOfLayer<T>();
    }

    // Steps frames until the result scene is left (or `frames` have passed), then tells whether
    // the web scene took over with the URL.
    bool leavesForTheWebScene(const std::string& url, int frames = 60)
    {
        for (int frame = 0; frame < frames && shownScene() == _scene.get(); ++frame) {
            _driver.stepFrames(1);
        }
        return leftForTheWebScene(url);
    }

    bool leftForTheWebScene(const std::string& url) const
    {
        KWScene* scene = shownScene();
        return scene != nullptr && scene->getSceneId() == scene_def::SCENE_WEB && WebScene::_accessUrl == url;
    }

    // The saved battle file, written now; the result's way out deletes it.
    std::string writeSavedBattle()
    {
        SaveDataManager* saves = SaveDataManager::create();
        EXPECT_NE(saves, nullptr);
        const std::string save = (saves != nullptr ? saves->getPathOfSaveDirectory() : std::string()) +
                                 BattleDataManager::kBattleJsonFileName;
        EXPECT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("saved", save));
        return save;
    }

    engine::RefPtr<BattleResultScene> _scene;
};
