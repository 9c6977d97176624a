#pragma once

#include "Classes/Core/Scene/SceneTestFixture.h"

#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BaseLayer/BattleScene.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleStageData.h"
#include "Core/Platform/Loading.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/ModalLayer.h"
#include "Core/Scene/SceneManager.h"
#include "support/FrameDriver.h"
#include "support/ResourcePack.h"
#include "support/TouchInjector.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/ui/ControlButton.h"

#include <utility>
#include <vector>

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

    // The battle screen of enterBattle() with the screen the start-up would build; the battle is
    // then moved to the step a test needs. Null when there is no battle screen.
    BattleLayer* enterBattleAtStart()
    {
        BattleLayer* layer = enterBattle();
        if (layer != nullptr) {
            layer->setupForBattleStart();
        }
        return layer;
    }

    static Battle::System* battle() { return Battle::System::sharedSystem(); }

    // The stage values of the running battle, as its start data would give them.
    static void setStage(std::vector<std::pair<const char*, engine::Ref*>> values)
    {
        engine::Dictionary* data = engine::Dictionary::create();
        for (auto& [key, value] : values) {
            data->setObject(value, key);
        }
        battle()->getDataManager()->getStageData()->setupWithData(data);
    }
    static engine::Ref* number(int value) { return engine::Integer::create(value); }
    static engine::Ref* text(const char* value) { return engine::String::create(value); }

    // The scene that shows the battle screen's modal layers, and the modal layer it shows.
    KWScene* battleScene() const { return _layer != nullptr ? _layer->managedScene() : nullptr; }
    ModalLayer* shownModal() const { return battleScene() ? battleScene()->getDisplayedModalLayer() : nullptr; }

    // Taps the button in the middle of its box on screen.
    void tapButton(engine::ControlButton* button)
    {
        ASSERT_NE(button, nullptr);
        _touches.tap(button);
    }

    bool keepScreenOn() const { return engine::UserDefault::getInstance()->getBoolForKey("STACK_KEEP_SCREEN", false); }

    // The battle screen the test plays on, when it keeps one.
    BattleLayer* _layer = nullptr;
    testsupport::TouchInjector _touches{_driver};
};
