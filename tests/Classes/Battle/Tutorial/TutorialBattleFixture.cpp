/*
 * Builds the tutorial battle in stages that have to follow each other: SetUp prepares the shared
 * battle system with the tutorial's managers, setUpBattle fills in the data, and showTutoLayer
 * puts the layer on a running scene. The other methods look into that battle or move it on, by
 * whole engine frames once a driver exists. The battle system and the static step outlive a test,
 * so they are reset around it.
 */
#include "TutorialBattleFixture.h"

#include "Battle/BattleCharacter.h"
#include "Battle/BattleStageData.h"
#include "Battle/PartyStatus/BattlePartyStatusLayer.h"
#include "Battle/System.h"
#include "Battle/Tutorial/BattleTutoDataManager.h"
#include "Battle/Tutorial/BattleTutoInfoLayer.h"
#include "Battle/Tutorial/BattleTutoLayerManager.h"
#include "Battle/Tutorial/BattleTutoScene.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Save/SaveDataManager.h"
#include "Resource/ResourcesManager.h"
#include "support/BattleSystemReset.h"
#include "support/ResourcePack.h"

#include "engine/director/Director.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/UserDefault.h"

namespace tutotest {

std::string tutorialStartText()
{
    return testsupport::testDataText("Battle/battle_tuto.json");
}

std::vector<std::string> TutorialBattleTest::searchPaths() const
{
    return {testsupport::serverResourcesPath()};
}

void TutorialBattleTest::SetUp()
{
    EngineTestFixture::SetUp();
    engine::UserDefault::getInstance()->setBoolForKey("tutoBattleFLg", true);
    engine::UserDefault::getInstance()->setIntegerForKey("autoBattleMode", 0);
    _system = Battle::System::sharedSystem();
    ASSERT_NE(_system, nullptr);
    // As the tutorial scene: a fresh system that reads the tutorial flag, then the tutorial's parts.
    _system->initSystem();
    _system->changeManagerToTuto();
    BattleTutoScene::_step = 0;
    ResourcesManager::sharedManager()->initMotionResources();
    // Set after the managers were changed, so that it reaches the tutorial's data manager and not
    // the one it replaced.
    _system->getDataManager()->setStaminaConnectionFlag(false);
}

void TutorialBattleTest::TearDown()
{
    // The scene, the layer and the driver go while the engine is still up; the base class takes it
    // down afterwards.
    _scene.reset();
    _layer.reset();
    _driver.reset();
    EngineTestFixture::TearDown();
}

void TutorialBattleTest::resetMore()
{
    testsupport::resetBattleSystem();
    _system = nullptr;
    BattleTutoScene::_step = 0;
}

BattleTutoDataManager* TutorialBattleTest::data() const
{
    // Gives null when the system holds a data manager of another class, so a test can also use it
    // to check the swap.
    return dynamic_cast<BattleTutoDataManager*>(_system->getDataManager());
}

BattleTutoLayerManager* TutorialBattleTest::layers() const
{
    return dynamic_cast<BattleTutoLayerManager*>(_system->getLayerManager());
}

BattleCharacter* TutorialBattleTest::character(int number) const
{
    return _system->getDataManager()->getCharacterByNumber(number);
}

bool TutorialBattleTest::setUpBattle(const std::string& text)
{
    return testsupport::setUpBattleData(_system->getDataManager(), text);
}

BattleTutoLayer* TutorialBattleTest::showTutoLayer(bool drive)
{
    _scene = engine::Scene::create();
    _layer = BattleTutoLayer::createFromCcbi();
    if (!_scene || !_layer) {
        return nullptr;
    }
    _layer->setupForInit();
    _scene->addChild(_layer.get());
    engine::Director::getInstance()->runWithScene(_scene.get());
    _driver.emplace();
    // Gives the running scene one frame with the layer in it before the battle-start set-up.
    _driver->stepFrames(1);
    _layer->setupForBattleStart();
    // As the first wave's set-up does: the panels take the party's units.
    if (BattlePartyStatusLayer* party = _layer->getPartyStatusLayer()) {
        party->updateSetupStage(0);
    }
    // Without this the layer gets no update of its own and the battle stands still between a
    // test's calls.
    if (drive) {
        _layer->scheduleUpdate();
        _layer->setRunning(true);
    }
    return _layer.get();
}

std::string TutorialBattleTest::overlayTimeline() const
{
    BattleTutoInfoLayer* info = overlay();
    engine::AnimationManager* manager = info ? info->getCcbAnimationManager() : nullptr;
    // A missing overlay or manager gives an empty name, so a search for "_end" simply finds
    // nothing.
    return manager ? manager->getRunningSequenceName() : "";
}

BattleTutoInfoLayer* TutorialBattleTest::overlay() const
{
    return _layer ? _layer->getTutoInfoLayer() : nullptr;
}

void TutorialBattleTest::goToWave(int index)
{
    BattleStageData* stage = _system->getDataManager()->getStageData();
    // Moves forward only: from wave 0, index 2 advances twice, while an index already reached
    // changes nothing.
    while (_system->getDataManager()->getRunningBattleDataIndex() < index) {
        stage->addNextStageIndex();
    }
}

void TutorialBattleTest::frames(int count)
{
    // With a driver the engine runs whole frames. Before a layer is shown there is none, and only
    // the battle system is updated, by the same time step.
    if (_driver) {
        _driver->stepFrames(count);
        return;
    }
    for (int i = 0; i < count; ++i) {
        _system->updateSystem(testsupport::FrameDriver::kDefaultStep);
    }
}

void TutorialBattleTest::enterStep(BStepID step)
{
    _system->changeStep(step);
    frames(1);
}

} // namespace tutotest
