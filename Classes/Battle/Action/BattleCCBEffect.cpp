/*
 * Carries a battle effect whose picture is a layout read through KWCCBCache. The set-up reads the
 * layout and adds its root as a hidden, paused child; execute applies scale and camera to that
 * root, and play shows it and starts the timeline. The root is itself a BattleCCBEffect, so two
 * objects of the family work together: the outer one holds the timing and the animation manager,
 * the inner one is drawn and hears of finished timelines.
 */
#include "Battle/Action/BattleCCBEffect.h"

#include "Battle/System.h"
#include "Core/Json/DataConverter.h"
#include "Core/Layout/KWCCBCache.h"

#include "engine/base/Dictionary.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"

BattleCCBEffect::~BattleCCBEffect()
{
    releaseCCBLayer();
}

bool BattleCCBEffect::init()
{
    return BattleLayerEffect::init();
}

void BattleCCBEffect::releaseCCBLayer()
{
    // The delegate is cleared while the root still lives, because the manager goes away with the
    // root.
    if (_animationManager != nullptr && _ccbLayer) {
        _animationManager->setDelegate(nullptr);
    }
    _animationManager = nullptr;
    if (_ccbLayer) {
        _ccbLayer->removeFromParent();
        _ccbLayer.reset();
    }
}

void BattleCCBEffect::setup(engine::Dictionary* data)
{
    BattleLayerEffect::setup(data);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (_filepath.empty() || !files->isFileExist(files->fullPathForFilename(_filepath))) {
        releaseCCBLayer();
        // With no layout to show, the times are zeroed so that the effect holds nothing up.
        _duration = 0.0f;
        _delay = 0.0f;
        finish();
        return;
    }
    KWCCBCache* cache = KWCCBCache::getInstance();
    KWCCBNodeData read = cache ? cache->readCcbNode(_filepath) : KWCCBNodeData();
    // Debug builds of the data re-read their layouts, so an edited file shows on the next play.
    Battle::System* system = Battle::System::sharedSystem();
    if (cache && system && system->getDebugMode()) {
        cache->removeCache(_filepath);
    }
    auto* root = dynamic_cast<BattleCCBEffect*>(read.node);
    if (root == nullptr) {
        finish();
        return;
    }
    releaseCCBLayer();
    _animationManager = read.animationManager;
    if (_animationManager != nullptr) {
        // The root, not this object, is told when a timeline ends, so a subclass's reaction runs
        // on the root.
        _animationManager->setDelegate(root);
    }
    _ccbLayer = root;
    addChild(root);
    root->setVisible(false);
    root->pause();
    _executeTimeLine = data ? DataConverter::toString(data->objectForKey("TimeLine"), "") : "";
    if (data && data->objectForKey("ParticlePositionType")) {
        setParticlePositionTypeOfLayer(DataConverter::toString(data->objectForKey("ParticlePositionType"), ""), root);
    }
}

void BattleCCBEffect::setup(engine::Dictionary* data, engine::LayerLoader* loader)
{
    if (_rootLayerCustomClass.empty() || loader == nullptr) {
        return;
    }
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::getInstance();
    // Another screen may have its own loader under the name; it gets it back after the read.
    engine::RefPtr<engine::NodeLoader> previous = library->getNodeLoader(_rootLayerCustomClass);
    library->registerNodeLoader(_rootLayerCustomClass, loader);
    // Qualified: the subclasses' own setup(data) is what called this one.
    BattleCCBEffect::setup(data);
    if (previous) {
        library->registerNodeLoader(_rootLayerCustomClass, previous.get());
    } else {
        library->unregisterNodeLoader(_rootLayerCustomClass);
    }
}

void BattleCCBEffect::execute(engine::Node* node)
{
    BattleLayerEffect::execute(node);
    if (node == nullptr || !_ccbLayer) {
        return;
    }
    applyScale(_setupData.get(), _ccbLayer.get());
    applyCamera(_setupData.get(), _ccbLayer.get());
}

void BattleCCBEffect::play(engine::Node* node)
{
    if (_ccbLayer) {
        _ccbLayer->setVisible(true);
        _ccbLayer->resume();
        runAnimationForTimeLine(_executeTimeLine);
    }
    BattleLayerEffect::play(node);
}

void BattleCCBEffect::finish()
{
    BattleLayerEffect::finish();
}

void BattleCCBEffect::completedAnimationSequenceNamed(const char* name)
{
    (void)name;
}

bool BattleCCBEffect::isExistTimeLine(const std::string& name)
{
    return _animationManager != nullptr && !name.empty() && _animationManager->getSequenceNamed(name) != nullptr;
}

void BattleCCBEffect::runAnimationForTimeLine(const std::string& name)
{
    // An empty name fails this test too, so a layout without an execute timeline is shown but
    // starts none.
    if (isExistTimeLine(name)) {
        _animationManager->runAnimationsForSequenceNamed(name);
    }
}

int BattleCCBEffect::characterNumberOf(engine::Dictionary* data, const std::string& key)
{
    return data != nullptr ? DataConverter::toInt(data->objectForKey(key), 0) : 0;
}

void BattleCCBEffect::reverseForEnemyExecutor()
{
    if (!_ccbLayer || !_autoReverseFlag) {
        return;
    }
    // A missing number reads as 0 and so counts as a unit: no mirroring.
    if (characterNumberOf(_setupData.get(), "executor_number") <= kLastUnitNumber) {
        return;
    }
    // A point 100 right of the root's anchor is then drawn at 640 - 100 = 540. Call it once per
    // layout: a second call would undo the mirroring but leave x at 640.
    _ccbLayer->setScaleX(-_ccbLayer->getScaleX());
    _ccbLayer->setPositionX(kStageWidth);
}

std::string BattleCCBEffect::getPlayingTimeLineName() const
{
    return _animationManager != nullptr ? _animationManager->getRunningSequenceName() : std::string();
}
