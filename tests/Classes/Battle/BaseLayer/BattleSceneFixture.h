#pragma once

#include "Classes/Core/Scene/SceneTestFixture.h"

#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BaseLayer/BattleScene.h"
#include "Core/Platform/Loading.h"
#include "Core/Scene/SceneManager.h"
#include "support/FrameDriver.h"
#include "support/ResourcePack.h"

// Battle scenes run directly on the director at 1/60 s a frame, with the sample pack's downloaded
// half (the battle layer's layout and button pictures) on the search paths unless a test takes it
// away.
class BattleSceneFixture : public SceneTestFixture {
protected:
    BattleSceneFixture() : SceneTestFixture(testsupport::FrameDriver::kDefaultStep) {}

    void SetUp() override
    {
        SceneTestFixture::SetUp();
        engine::FileUtils::getInstance()->addSearchPath(testsupport::serverResourcesPath());
        engine::FileUtils::getInstance()->addSearchPath(testsupport::packagedResourcesPath());
    }

    static BattleScene* createBattleScene()
    {
        return dynamic_cast<BattleScene*>(SceneManager::sharedManager()->create(scene_def::SCENE_BATTLE));
    }

    // A battle scene on screen whose battle layer runs: it enters on the first frame, builds its
    // layer on the second and lets it run on the third.
    BattleLayer* enterBattle()
    {
        BattleScene* scene = createBattleScene();
        if (scene == nullptr) {
            return nullptr;
        }
        director()->runWithScene(scene);
        _driver.stepFrames(3);
        return dynamic_cast<BattleLayer*>(scene->getRunningLayer());
    }

    static Battle::System* battle() { return Battle::System::sharedSystem(); }
    bool keepScreenOn() const { return engine::UserDefault::getInstance()->getBoolForKey("STACK_KEEP_SCREEN", false); }
};
