#include "Battle/Tutorial/BStepTutoBattleProgressAT.h"

#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/Tutorial/BattleTutoLayerManager.h"
#include "Battle/Tutorial/BattleTutoScene.h"
#include "Battle/Tutorial/BattleTutoStepContext.h"

namespace {

// The enemy whose gauge step 18 waits on, and the wait it must pass.
constexpr int kWatchedEnemy = 13;
constexpr float kWatchedWait = 200.0f;
// The boss, whose last HP step 52 waits for.
constexpr int kBoss = 11;

BattleCharacter* character(int number)
{
    BattleDataManager* data = BattleStepContext::dataManager();
    return data ? data->getCharacterByNumber(number) : nullptr;
}

bool shouldPause()
{
    if (BattleTutoStepContext::isStep({3, 10, 14, 23, 31, 42, 56})) {
        return true;
    }
    if (BattleTutoStepContext::isStep({18})) {
        BattleCharacter* enemy = character(kWatchedEnemy);
        return enemy != nullptr && enemy->getWait() > kWatchedWait;
    }
    if (BattleTutoStepContext::isStep({52})) {
        BattleCharacter* boss = character(kBoss);
        return boss != nullptr && boss->getHP() == 1;
    }
    return false;
}

} // namespace

void BStepTutoBattleProgressAT::updateFirst(float dt)
{
    const bool pausing = shouldPause();
    if (pausing) {
        BattleTutoStepContext::pauseAndEndTutoStep();
    }
    if (BattleTutoLayerManager* layers = BattleTutoStepContext::layerManager()) {
        layers->setExecutionCommand(BattleTutoScene::_step);
    }
    // A character whose turn had come would reserve its action in this tick and so replace the
    // pause: the explanation would end while the battle ran on. The AT goes on after the pause.
    if (pausing) {
        return;
    }
    BStepBattleProgressAT::updateFirst(dt);
}
