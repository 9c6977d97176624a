#pragma once

#include "Battle/System.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Save/SaveDataManager.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/KWTypeName.h"
#include "Core/Text/MultiResorutionManager.h"
#include "Core/Text/StringTranslator.h"
#include "Core/Url/UriSchemeManager.h"
#include "Resource/ResourcesManager.h"
#include "Web/WebScene.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/java/HeadlessGameActivityJava.h"
#include "engine/java/HeadlessPlatformSupportJava.h"
#include "engine/java/JavaBridge.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SecureStore.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"
#include "support/FrameDriver.h"
#include "support/ResourcePack.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

// A fresh world for each scene test: its own writable folder and key-value stores, a fresh
// director, recording audio and Java sides, no start-up singletons left from an earlier test, and a
// frame driver at a fixed step (a quarter second by default, which adds up exactly in a float).
class SceneTestFixture : public ::testing::Test {
protected:
    explicit SceneTestFixture(float step = 0.25f) : _driver(step) {}

    void SetUp() override
    {
        engine::FileUtils::getInstance()->resetForTests();
        engine::FileUtils::getInstance()->setWritablePath(_dir.path());
        engine::UserDefault::destroyInstance();
        engine::SecureStore::destroyInstance();
        engine::Director::resetForTests();
        resetSingletons();

        auto backend = std::make_unique<engine::NullAudioBackend>();
        _audio = backend.get();
        engine::SimpleAudioEngine::getInstance().setBackend(std::move(backend));
        KWAudioEngine::resetForTests();
        AudioManager::resetForTests();

        auto& bridge = engine::JavaBridge::getInstance();
        auto platform = std::make_unique<engine::HeadlessPlatformSupportJava>();
        auto activity = std::make_unique<engine::HeadlessGameActivityJava>();
        _platform = platform.get();
        _activity = activity.get();
        bridge.setPlatformSupport(std::move(platform));
        bridge.setGameActivity(std::move(activity));
    }

    void TearDown() override
    {
        engine::Director::resetForTests();
        engine::AutoreleasePool::getInstance().clear();
        SaveDataManager::drainWriters();
        resetSingletons();
        KWAudioEngine::resetForTests();
        AudioManager::resetForTests();
        engine::JavaBridge::getInstance().resetToHeadless();
        engine::UserDefault::destroyInstance();
        engine::SecureStore::destroyInstance();
        engine::FileUtils::getInstance()->resetForTests();
        engine::Clock::useSystemTime();
    }

    static void resetSingletons()
    {
        Battle::System::Destroy();
        MultiResorutionManager::Destroy();
        ResourcesManager::Destroy();
        StringTranslator::Destroy();
        UriSchemeManager::sharedInstance()->deleteUriScheme("recovery");
        WebScene::_webTakingOverFlg = false;
    }

    static engine::Director* director() { return engine::Director::getInstance(); }

    // A plain scene running, with the downloaded half of the pack on the search paths, stepped one
    // frame so that what is added to it is on the stage.
    engine::RefPtr<engine::Scene> runSceneWithServerResources()
    {
        engine::FileUtils::getInstance()->addSearchPath(testsupport::serverResourcesPath());
        engine::RefPtr<engine::Scene> scene = engine::Scene::create();
        director()->runWithScene(scene.get());
        _driver.stepFrames(1);
        return scene;
    }

    // The in-house scene on screen: the running scene, or the one a transition brings in.
    static KWScene* shownScene()
    {
        engine::Scene* running = director()->getRunningScene();
        if (auto* transition = dynamic_cast<engine::TransitionScene*>(running)) {
            return dynamic_cast<KWScene*>(transition->getInScene());
        }
        return dynamic_cast<KWScene*>(running);
    }

    static std::string className(const engine::Ref* object)
    {
        return object != nullptr ? KWTypeName::of(typeid(*object)) : std::string("none");
    }

    testsupport::TempAppDir _dir;
    testsupport::FrameDriver _driver;
    engine::NullAudioBackend* _audio = nullptr;
    engine::HeadlessPlatformSupportJava* _platform = nullptr;
    engine::HeadlessGameActivityJava* _activity = nullptr;
};
