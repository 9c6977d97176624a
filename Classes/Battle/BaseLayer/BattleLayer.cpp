#include "Battle/BaseLayer/BattleLayer.h"

#include "Battle/Action/ActionItem.h"
#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/Stage/BattleTalkLayer.h"
#include "Battle/System.h"

namespace {

constexpr int kStepGameOver = 33;
constexpr int kStepEnd = 37;
constexpr int kStepBackToTop = 38;

void reserveStep(int step)
{
    if (Battle::System* system = Battle::System::sharedSystem()) {
        system->changeStep(step);
    }
}

} // namespace

BattleLayer::~BattleLayer()
{
    _actionItemOperator.reset();
    removeLayers();
}

bool BattleLayer::init()
{
    if (!KWLayer::init()) {
        return false;
    }
    _actionItemOperator = ActionItemOperator::create();
    return _actionItemOperator.get() != nullptr;
}

void BattleLayer::setupForInit()
{
    Battle::System* system = Battle::System::sharedSystem();
    BattleLayerManager* manager = system ? system->getLayerManager() : nullptr;
    if (manager) {
        manager->setBattleLayer(this);
    }
}

void BattleLayer::update(float dt)
{
    KWLayer::update(dt);
    if (Battle::System* system = Battle::System::sharedSystem()) {
        system->updateSystem(dt);
    }
    if (_actionItemOperator) {
        _actionItemOperator->update(dt);
    }
}

template <typename T> void BattleLayer::addSubLayer(engine::RefPtr<T>& member)
{
    member = T::create();
    if (member) {
        addChild(member.get());
    }
}

void BattleLayer::setupForBattleStart()
{
    addSubLayer(_stageLayer);
    addSubLayer(_atLayer);
    addSubLayer(_partyStatusLayer);
    addSubLayer(_stageInfoLayer);
}

void BattleLayer::removeLayers()
{
    removeAllChildren();
    _talkLayer = nullptr;
    _stageLayer.reset();
    _atLayer.reset();
    _partyStatusLayer.reset();
    _stageInfoLayer.reset();
}

void BattleLayer::startActionByOperator(engine::Array* properties)
{
    ActionItem* item = _actionItemOperator ? ActionItem::create(properties) : nullptr;
    if (item == nullptr) {
        return;
    }
    item->start();
    _actionItemOperator->add(item);
}

void BattleLayer::resetAllActionByOperator()
{
    if (_actionItemOperator) {
        _actionItemOperator->clearAll();
    }
}

bool BattleLayer::isFinishedAllActionOperation() const
{
    return !_actionItemOperator || _actionItemOperator->isFinished();
}

void BattleLayer::setupTalkLayer()
{
    removeTalkLayer();
    _talkLayer = BattleTalkLayer::create();
    if (_talkLayer) {
        addChild(_talkLayer);
    }
}

void BattleLayer::removeTalkLayer()
{
    if (_talkLayer) {
        _talkLayer->removeFromParent();
        _talkLayer = nullptr;
    }
}

void BattleLayer::setupClearLayer()
{
    // The after-battle effect of a stage comes with the stage's presentation; until then the
    // clear ends the battle.
    reserveStep(kStepEnd);
}

void BattleLayer::setupGameOverLayer()
{
    reserveStep(kStepEnd);
}

void BattleLayer::displayContinueLayer()
{
    reserveStep(kStepGameOver);
}

void BattleLayer::displayBattleAfterEffectLayer()
{
    reserveStep(kStepEnd);
}

void BattleLayer::displayFailedLoadDialog()
{
    reserveStep(kStepBackToTop);
}
