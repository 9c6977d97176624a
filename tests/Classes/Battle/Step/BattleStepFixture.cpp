/*
 * Builds battles from edited copies of one JSON text and drives them frame by frame until a step
 * hands over to the next. A case first sets up the battle data, may then show a battle layer, and
 * afterwards asks for steps; with a layer shown, its update drives the system, otherwise the
 * system is updated directly. The loading classes time their animations on the engine clock and
 * count their calls.
 */
#include "BattleStepFixture.h"

#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleDataManager.h"
#include "Battle/System.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Save/SaveDataManager.h"
#include "Resource/ResourcesManager.h"
#include "support/ResourcePack.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Clock.h"
#include "engine/platform/UserDefault.h"

namespace steptest {

std::string battleStartText()
{
    return testsupport::testDataText("Battle/battle_start.json");
}

std::string pvpBattleText()
{
    // The fixture holds the type as a string and the replacement puts a number there; the search
    // text has to match the JSON character by character.
    return replaced(battleStartText(), R"("battle_type": "2")", R"("battle_type": 1)");
}

std::string stayBattleText()
{
    return replaced(battleStartText(), R"("error_cd": 0,)", R"("error_cd": 0, "start_type": 2,)");
}

std::string benchBattleText()
{
    std::string units;
    for (int i = 0; i < 5; ++i) {
        units += R"({"name": "Reserve", "m_card_id": )" + std::to_string(10020 + i) +
                 R"(, "hp": 500, "atk": 50, "spd": 30, "m_command_id1": 101}, )";
    }
    // The five units go in front of the fixture's own, and each ends in a comma, so the list must
    // already hold a unit for the JSON to stay valid.
    return replaced(battleStartText(), R"("mys": [)", R"("mys": [)" + units);
}

void TimedLoadingScreen::playStartAction()
{
    ++starts;
    _startedAt = engine::Clock::nowSeconds();
}

void TimedLoadingScreen::playFinishAction()
{
    ++finishes;
    _finishStartedAt = engine::Clock::nowSeconds();
}

bool TimedLoadingScreen::isFinishedAction(int actionId)
{
    // Any id other than the start id asks about the finish animation. A start time of -1 means not
    // begun, so the answer stays false until the matching play call.
    const double began = actionId == BattleDataSettingLayer::ACTION_ID_START ? _startedAt : _finishStartedAt;
    return began >= 0.0 && engine::Clock::nowSeconds() - began >= kSeconds;
}

void TimedLoadingScreen::updateLayer(float /*seconds*/)
{
    ++updates;
}

bool TimedLoadingHost::init()
{
    if (!BattleDataSettingLayer::init()) {
        return false;
    }
    _screen = TimedLoadingScreen::create();
    if (!_screen) {
        return false;
    }
    addChild(_screen.get());
    return true;
}

void LoadingBattleLayer::displayDataSettingLayer()
{
    ++loadingShown;
    _loading = TimedLoadingHost::create();
    if (!_loading) {
        return;
    }
    _loading->update(0.0f);
    _loading->playStartAction();
}

void LoadingBattleLayer::setupForBattleStart()
{
    ++battleStarts;
    BattleLayer::setupForBattleStart();
}

void BattleStepTest::SetUp()
{
    EngineTestFixture::SetUp();
    _system = Battle::System::sharedSystem();
    ASSERT_NE(_system, nullptr);
    // The battle scene makes the motion resources before the set-up loads into them.
    ResourcesManager::sharedManager()->initMotionResources();
}

void BattleStepTest::TearDown()
{
    _layer.reset();
    EngineTestFixture::TearDown();
}

void BattleStepTest::resetMore()
{
    Battle::System::Destroy();
    _system = nullptr;
    // No writer may still be busy when the folder goes.
    SaveDataManager::drainWriters();
    ResourcesManager::Destroy();
    engine::AutoreleasePool::getInstance().clear();
    engine::UserDefault::destroyInstance();
    AudioManager::resetForTests();
}

BattleDataManager* BattleStepTest::data() const
{
    return _system->getDataManager();
}

BattleStageData* BattleStepTest::stage() const
{
    return data()->getStageData();
}

bool BattleStepTest::setUpBattle(const std::string& text)
{
    return testsupport::setUpBattleData(data(), text);
}

BattleLayer* BattleStepTest::showBattleLayer()
{
    _layer = BattleLayer::create();
    if (!_layer) {
        return nullptr;
    }
    _layer->setupForInit();
    _layer->setupForBattleStart();
    // As the battle scene lets its running contents layer drive the battle.
    _layer->setRunning(true);
    return _layer.get();
}

void BattleStepTest::frame(int count)
{
    for (int i = 0; i < count; ++i) {
        // The layer's update ticks the system itself, so updating the system here as well would
        // run two battle frames.
        if (!_layer) {
            _system->updateSystem(kFrame);
            continue;
        }
        // The battle layer's frame: the battle system's frame, then the action items that play
        // the directions the steps started.
        _layer->update(kFrame);
        if (!_layer->isFinishedAllActionOperation()) {
            ++_directingFrames;
        }
    }
}

int BattleStepTest::framesToLeave(BStepID step, int limit)
{
    // The step the battle is at runs on; reserving it again would restart it after it left.
    if (_system->getStep() != step) {
        _system->changeStep(step);
    }
    _directingFrames = 0;
    int frames = 0;
    // changeStep() only reserves, so getStep() still names the old step until a frame has run; the
    // loop therefore tests after the frame. A step that leaves in its first frame gives 1.
    do {
        frame();
        ++frames;
    } while (_system->getStep() == step && frames <= limit);
    return frames;
}

} // namespace steptest
