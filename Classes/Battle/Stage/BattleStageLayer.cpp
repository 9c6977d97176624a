#include "Battle/Stage/BattleStageLayer.h"

#include "Battle/System.h"

namespace {

constexpr int kStepClearDirection = 31;

} // namespace

bool BattleStageLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    _progressController = BattleProgressController::create();
    return _progressController.get() != nullptr;
}

void BattleStageLayer::update(float /*dt*/)
{
    // No views, drops or combo gauge are shown yet, so nothing advances.
}

void BattleStageLayer::startClearTimeRecordCheck()
{
    if (Battle::System* system = Battle::System::sharedSystem()) {
        system->changeStep(kStepClearDirection);
    }
}
