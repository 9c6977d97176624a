/*
 * Runs the battle scene with the tutorial's managers and layer swapped in. init() prepares the
 * stored state and the step counter, changeToContentsLayer() replaces the layer at the build stage
 * only, and onExit() clears up what the battle left behind.
 */
#include "Battle/Tutorial/BattleTutoScene.h"

#include "Battle/DeckInfo.h"
#include "Battle/System.h"
#include "Battle/Tutorial/BattleTutoLayer.h"
#include "Core/Platform/PlatformSupport.h"
#include "Resource/MotionResources.h"
#include "Resource/ResourcesManager.h"

#include "engine/platform/UserDefault.h"

namespace {

// The deck whose remembered command choice the tutorial clears.
constexpr int kTutorialDeck = 0;

// Runs on both sides of the battle, so earlier choices do not enter it and its own do not outlast
// it.
void clearTutorialDeck()
{
    Battle::DeckInfo deck(kTutorialDeck);
    deck.reset();
    deck.save();
}

} // namespace

// Being static, the counter outlives the scene; without the reset in init() a second run would
// begin at the step where the last one stopped.
int BattleTutoScene::_step = 0;

BattleTutoScene::~BattleTutoScene() = default;

bool BattleTutoScene::init()
{
    // Stored before the base init, so the flag stays set even when that init fails.
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey("tutoBattleFLg", true);
    store->flush();
    if (!BattleScene::init()) {
        return false;
    }
    setupForBefore();
    _step = 0;
    if (Battle::System* system = Battle::System::sharedSystem()) {
        system->changeManagerToTuto();
    }
    return true;
}

void BattleTutoScene::onExit()
{
    BattleScene::onExit();
    setupForAfter();
}

void BattleTutoScene::setupForBefore()
{
    clearTutorialDeck();
}

void BattleTutoScene::setupForAfter()
{
    clearTutorialDeck();
    ResourcesManager* resources = ResourcesManager::sharedManager();
    if (MotionResources* motions = resources ? resources->getMotionResources() : nullptr) {
        motions->initSpineData();
    }
}

KWLayer* BattleTutoScene::changeToContentsLayer()
{
    if (getRunningLayerId() != LAYER_ID_BUILD_BATTLE_LAYER) {
        return BattleScene::changeToContentsLayer();
    }
    BattleTutoLayer* layer = BattleTutoLayer::createFromCcbi();
    if (layer != nullptr) {
        // The layer becomes the scene's contents before its set-up runs.
        replaceCurrentContentsLayer(layer);
        layer->setupForInit();
    }
    quorel::plugin::PlatformSupport::tokenRegister();
    changeRunningLayerId(LAYER_ID_RUN_BATTLE_LAYER);
    return layer;
}
