#pragma once

#include "Battle/Action/ActionItemOperator.h"
#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleStageData.h"
#include "Battle/Stage/BattleCharacterLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/System.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Save/SaveDataManager.h"
#include "Core/Scene/KWScene.h"
#include "Resource/ResourcesManager.h"
#include "support/AudioRecording.h"
#include "support/FrameDriver.h"
#include "support/ResourcePack.h"
#include "support/TempAppDir.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// A battle layer that plays on the stage the test builds: it hands its stage to the layer manager
// and, each frame, steps the stage (as the battle steps do) and then the action item operator (as
// the battle layer does), without running the battle's step machine.
class StageBattleLayer : public BattleLayer {
public:
    ENGINE_CREATE_FUNC(StageBattleLayer)

    BattleStageLayer* getStageLayer() override { return _stage.get(); }
    void setStage(BattleStageLayer* stage) { _stage = stage; }
    // The AT gauge a test builds, in place of the one the battle layer makes.
    BattleATLayer* getATLayer() override { return _gauge ? _gauge.get() : BattleLayer::getATLayer(); }
    void setATLayer(BattleATLayer* gauge) { _gauge = gauge; }
    void onEnter() override
    {
        BattleLayer::onEnter();
        scheduleUpdate();
    }
    void update(float dt) override
    {
        if (_stage) {
            _stage->update(dt);
        }
        getActionItemOperator()->update(dt);
    }

private:
    engine::RefPtr<BattleStageLayer> _stage;
    engine::RefPtr<BattleATLayer> _gauge;
};

// A battle of units and waves of enemies in the battle's own data manager, with its stage built
// as the battle layer builds it, on a running scene the frame driver steps. The server half of the
// resource pack gives the stage's pictures and fonts.
class BattleStageFixture : public ::testing::Test {
protected:
    using Texts = std::vector<std::pair<const char*, const char*>>;

    void SetUp() override
    {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->resetForTests();
        files->setWritablePath(_dir.path());
        files->addSearchPath(serverResourcesPath());
        engine::Director::resetForTests();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("images/battle_pack.plist");
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("images/common/drop_items.plist");
        Battle::System::Destroy();
        _system = Battle::System::sharedSystem();
        ASSERT_NE(_system, nullptr);
        _data = _system->getDataManager();
    }

    void TearDown() override
    {
        if (_system && _system->getLayerManager()) {
            _system->getLayerManager()->setBattleLayer(nullptr);
        }
        _layer.reset();
        _stage.reset();
        engine::Director::resetForTests();
        Battle::System::Destroy();
        engine::UserDefault::destroyInstance();
        stopRecordingAudio();
        SaveDataManager::drainWriters();
        ResourcesManager::Destroy();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::AutoreleasePool::getInstance().clear();
        engine::FileUtils::getInstance()->resetForTests();
    }

    // {"character_data": the master texts}, HP 100 of 100 unless the texts say otherwise.
    static engine::Dictionary* characterData(const Texts& master)
    {
        engine::Dictionary* record = engine::Dictionary::create();
        for (const auto& [key, value] : Texts{{"hp", "100"}, {"hp_max", "100"}, {"spd", "50"}, {"re", "50"}}) {
            record->setObject(engine::String::create(value), key);
        }
        for (const auto& [key, value] : master) {
            record->setObject(engine::String::create(value), key);
        }
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(record, "character_data");
        return data;
    }

    static engine::Array* characters(int count, const Texts& master = {})
    {
        engine::Array* list = engine::Array::create();
        for (int i = 0; i < count; ++i) {
            list->addObject(characterData(master));
        }
        return list;
    }

    // The battle's data: the stage texts, `units` units and one wave per entry of `waves`, wave i
    // with the texts `waveTexts[i]` when there are that many.
    void setUpBattle(int units, const std::vector<int>& waves, const Texts& stage = {}, const Texts& enemyMaster = {},
                     const std::vector<Texts>& waveTexts = {})
    {
        engine::Dictionary* stageData = engine::Dictionary::create();
        const std::string count = std::to_string(waves.size());
        stageData->setObject(engine::String::create("k"), "key");
        stageData->setObject(engine::String::create(count), "battle_count");
        for (const auto& [key, value] : stage) {
            stageData->setObject(engine::String::create(value), key);
        }
        _data->setupStageWithData(stageData);
        _data->setupUnitsWithData(characters(units));
        engine::Array* list = engine::Array::create();
        for (std::size_t i = 0; i < waves.size(); ++i) {
            engine::Dictionary* wave = engine::Dictionary::create();
            wave->setObject(characters(waves[i], enemyMaster), "vss");
            for (const auto& [key, value] : i < waveTexts.size() ? waveTexts[i] : Texts{}) {
                wave->setObject(engine::String::create(value), key);
            }
            list->addObject(wave);
        }
        _data->setupBattleAndEnemiesWithData(list);
        _data->setupDropItemConfigs();
    }

    // The stage built on a running scene: registered battle layer, sub-layers, the container's size
    // (640 by 700 at (0, 260)), then the battle-start set-up, unless `start` is false.
    void buildStage(bool start = true)
    {
        engine::Director* director = engine::Director::getInstance();
        engine::Scene* scene = KWScene::create();
        director->runWithScene(scene);
        _layer = StageBattleLayer::create();
        _layer->setupForInit();
        _stage = BattleStageLayer::create();
        _layer->setStage(_stage.get());
        ASSERT_TRUE(_stage->initSubLayers());
        engine::Node* container = engine::Node::create();
        container->setPosition(engine::Vec2(0.0f, 260.0f));
        container->addChild(_stage.get());
        _layer->addChild(container);
        scene->addChild(_layer.get());
        _stage->setContentSize(engine::Size(640.0f, 700.0f));
        if (start) {
            _stage->setupForBattleStart();
        }
        _driver.stepFrames(1);
    }

    // Sounds go to a recording back end from now on (see testsupport::recordAudio); TearDown lets go
    // of it.
    static engine::NullAudioBackend* recordAudio() { return testsupport::recordAudio(); }
    static std::vector<std::string> audioCalls(const engine::NullAudioBackend* audio, const std::string& name)
    {
        return testsupport::audioCalls(audio, name);
    }

    BattleCharacterLayer* view(unsigned int number) const { return _stage->getCharacterLayerByNo(number); }
    BattleCharacter* character(int number) const { return _data->getCharacterByNumber(number); }

    TempAppDir _dir;
    FrameDriver _driver;
    Battle::System* _system = nullptr;
    BattleDataManager* _data = nullptr;
    engine::RefPtr<StageBattleLayer> _layer;
    engine::RefPtr<BattleStageLayer> _stage;
};

} // namespace testsupport
