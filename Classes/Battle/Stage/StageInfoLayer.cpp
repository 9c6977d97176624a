/*
 * Picks a start layout for the running wave, adds it as a tagged child and raises the playing
 * flag, which moveStageEnd lowers when it takes the child away. moveStageStart is the main way in:
 * PvP comes first, then the wave's own start effect id, then the choice between last wave and
 * stage number, and each route ends in playCCBEffect. The end is timed by setMoveStageEnd, not by
 * the animation's delegate callback. The end count lives apart from this: it hangs on the AT
 * gauge's clock node, while this layer keeps a reference and removes it.
 */
#include "Battle/Stage/StageInfoLayer.h"

#include "Battle/AT/BattleATLayer.h"
#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/BattleBossConfig.h"
#include "Battle/BattleData.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleEnemy.h"
#include "Battle/BattleStageData.h"
#include "Battle/Stage/BattleEndCountLayer.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"
#include "Core/Json/DataConverter.h"
#include "Core/Layout/KWCCBuilder.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/text/Label.h"

#include <cstdio>

namespace Battle {

namespace {

constexpr const char* kTag = "StageInfoLayer";
constexpr const char* kStageTextFont = "fonts/gsan-serif2.fnt";
constexpr const char* kStageNumberPath = "ccbi/battle/BattleStageInfoLayerByViewStageNumber.ccbi";
constexpr const char* kEmergencyPath = "ccbi/battle/BattleStageInfoLayerByEmargency.ccbi";
constexpr const char* kDangerPath = "ccbi/battle/Battle danger.ccbi";
constexpr const char* kPvPStartPath = "ccbi/battle/BattleStageInfoLayerByBattleStart.ccbi";
constexpr int kStageEndActionTag = 0x5101;

// Of the start types only 11 and 12 warn. The last wave's start does not pass through here, so
// playBossStageStart plays the warning itself.
bool warnsWithSound(int type)
{
    return type == StageInfoLayer::kTypeEmergency || type == StageInfoLayer::kTypeDanger;
}

void playWarningSound()
{
    if (System* system = System::sharedSystem()) {
        // The stop comes first; in the other order it could silence the warning just requested.
        system->stopSound();
        system->soundEffectPlayWithDelayAndMappingNo(0.0f, StageInfoLayer::kWarningSound);
    }
}

} // namespace

StageInfoLayer::~StageInfoLayer()
{
    // The manager may outlive this layer, so it must not keep it as its delegate. The end count is
    // a child of the clock node, not of this layer, so it has to be removed by hand.
    forgetAnimationManager();
    cleanupBattleEndCount();
}

bool StageInfoLayer::init()
{
    return KWLayer::init();
}

void StageInfoLayer::setup()
{
    setContentSize(engine::Director::getInstance()->getVisibleSize());
}

void StageInfoLayer::completedAnimationSequenceNamed(const char* /*name*/)
{
    // No timeline's end changes anything: the steps end the animation through setMoveStageEnd,
    // on their own clock.
}

void StageInfoLayer::forgetAnimationManager()
{
    // A delegate that someone else has set in the meantime is left in place.
    if (_animationManager && _animationManager->getDelegate() == this) {
        _animationManager->setDelegate(nullptr);
    }
    _animationManager.reset();
}

void StageInfoLayer::moveStageStart()
{
    System* system = System::sharedSystem();
    if (system && system->isPVP()) {
        playPvPStart();
        // The 0 switches the default music off, so a PvP battle changes the music only when the
        // wave names its own.
        setupBGMWithIndexes(0);
        return;
    }
    BattleDataManager* data = BattleStepContext::dataManager();
    BattleData* wave = data ? data->getRunningBattleData() : nullptr;
    // Stays 0 without data or a wave, which leaves the choice to the wave's position. Any other id
    // wins even on the last wave: 12 plays the danger layout with its sound, 7 looks for
    // ccbi/battlewave/7.ccbi.
    const int type = wave ? wave->getStartEffectId() : 0;
    if (type != 0) {
        playStageStartWithType(type);
    } else {
        playStageStartDependenceOnConfig();
    }
    setupBGMWithIndexes(kDefaultLastWaveBgm);
}

void StageInfoLayer::playPvPStart()
{
    playStageStartWithType(kTypePvPStart);
}

void StageInfoLayer::playStageStartDependenceOnConfig()
{
    if (isLastStage()) {
        playBossStageStart();
        return;
    }
    playStageStart();
}

void StageInfoLayer::playStageStart()
{
    playStageStartWithType(kTypeStageNumber);
}

std::string StageInfoLayer::chooseCCBPathByType(int type)
{
    switch (type) {
    case kTypeStageNumber:
        return kStageNumberPath;
    case kTypeEmergency:
        return kEmergencyPath;
    case kTypeDanger:
        return kDangerPath;
    case kTypePvPStart:
        return kPvPStartPath;
    default:
        break;
    }
    // The longest int still fits: 16 characters of folder, at most 11 of number and 5 of extension
    // make 32 of the 64. The file is checked here, so a missing one becomes an empty path, which
    // playCCBEffect turns into null without a log line.
    char path[64];
    std::snprintf(path, sizeof path, "ccbi/battlewave/%d.ccbi", type);
    return engine::FileUtils::getInstance()->isFileExist(path) ? std::string(path) : std::string();
}

void StageInfoLayer::playStageStartWithType(int type)
{
    // The sound is requested before the layout is read, so it is heard even when the layout cannot
    // be shown.
    if (warnsWithSound(type)) {
        playWarningSound();
    }
    engine::Node* node = playCCBEffect(chooseCCBPathByType(type), kStageStartTag, this);
    if (node && type == kTypeStageNumber) {
        int current = 0;
        int total = 0;
        setStageIndexes(current, total);
        updateStageText(node, current, total);
    }
}

void StageInfoLayer::playBossStageStart()
{
    playWarningSound();
    std::string path = kEmergencyPath;
    BattleDataManager* data = BattleStepContext::dataManager();
    BattleEnemy* boss = data ? data->getSpecialBossByStageIndex(data->getRunningBattleDataIndex()) : nullptr;
    BattleBossConfig* config = boss ? boss->getBossConfig() : nullptr;
    // The boss's configured layout replaces the default only when it is not empty; with no data,
    // boss or config the emergency layout stays.
    if (config && !config->getEmargencyCCBPath().empty()) {
        path = config->getEmargencyCCBPath();
    }
    playCCBEffect(path, kStageStartTag, this);
}

engine::Node* StageInfoLayer::playCCBEffect(const std::string& path, int tag, engine::Node* node)
{
    // Both failure exits come before any state changes, so the playing flag and the current
    // manager stay as they were.
    if (!node || path.empty()) {
        return nullptr;
    }
    engine::Node* read = KWCCBuilder::setCcNode(path.c_str());
    if (!read) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "cannot read the stage start \"%s\"", path.c_str());
        return nullptr;
    }
    // The previous manager is released before the new one is stored, or it would keep this layer
    // as delegate with nothing left here to clear it.
    forgetAnimationManager();
    if (engine::AnimationManager* manager = engine::AnimationManager::getFromNode(read)) {
        manager->setDelegate(this);
        _animationManager = manager;
    }
    read->setTag(tag);
    node->addChild(read);
    _playing = true;
    return read;
}

void StageInfoLayer::updateStageText(engine::Node* node, int current, int total)
{
    // The cast also covers a child with this tag that is not a label; the animation then plays
    // with its text unchanged.
    auto* label = node ? dynamic_cast<engine::Label*>(node->getChildByTag(kStageTextTag)) : nullptr;
    if (!label) {
        return;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%s %d/%d", "STAGE", current, total);
    label->setBMFontFilePath(kStageTextFont);
    label->setString(text);
    label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    // The scale follows the director's factor: 1.5 at factor 1, 3.0 at factor 2.
    label->setScale(1.5f * engine::Director::getInstance()->getContentScaleFactor());
}

void StageInfoLayer::setStageIndexes(int& current, int& total) const
{
    BattleDataManager* data = BattleStepContext::dataManager();
    BattleStageData* stage = data ? data->getStageData() : nullptr;
    // The index counts from zero and the display from one: index 1 in a stage of three waves gives
    // 2 and 3. Without data both are 0.
    current = data ? data->getRunningBattleDataIndex() + 1 : 0;
    total = stage ? stage->getBattleCount() : 0;
}

bool StageInfoLayer::isLastStage() const
{
    // Without a stage there is no later wave to wait for.
    BattleDataManager* data = BattleStepContext::dataManager();
    return !data || !data->getStageData() || data->isLastStage();
}

void StageInfoLayer::setupBGMWithIndexes(int defaultBgm)
{
    System* system = System::sharedSystem();
    BattleDataManager* data = BattleStepContext::dataManager();
    BattleData* wave = data ? data->getRunningBattleData() : nullptr;
    if (!system) {
        return;
    }
    // The wave's own music wins on every wave. Without it, the last wave gets the default, 33
    // after 3 seconds when called from moveStageStart, and an earlier wave requests nothing.
    if (wave && wave->getBgmID() != 0) {
        system->soundBgmPlayWithDelayAndMappingNo(0.0f, wave->getBgmID());
        return;
    }
    if (isLastStage() && defaultBgm != 0) {
        system->soundBgmPlayWithDelayAndMappingNo(kDefaultBgmDelay, defaultBgm);
    }
}

void StageInfoLayer::setMoveStageEnd(float delay)
{
    engine::Action* end = runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                             engine::CallFunc::create([this] { moveStageEnd(); })));
    if (end) {
        end->setTag(kStageEndActionTag);
    }
}

// Takes the entry under the last key in the order keys() returns, not the longest delay. A missing
// or empty dictionary gives 0, as does the fallback for a value that is no number.
void StageInfoLayer::setMoveStageEnd(engine::Dictionary* data)
{
    float delay = 0.0f;
    auto* actions = data ? dynamic_cast<engine::Dictionary*>(data->objectForKey("actions")) : nullptr;
    if (actions) {
        const std::vector<std::string> keys = actions->keys();
        if (!keys.empty()) {
            delay = DataConverter::toNumber(actions->objectForKey(keys.back()), 0.0f);
        }
    }
    setMoveStageEnd(delay);
}

void StageInfoLayer::moveStageEnd()
{
    if (getChildByTag(kStageStartTag)) {
        // The delegate is cleared while the animation's node is still in place, before the removal
        // cleans it up.
        forgetAnimationManager();
        removeChildByTag(kStageStartTag, true);
    }
    // Lowered outside the check because the tutorial raises the flag without adding a child here.
    // A second call therefore does no harm.
    _playing = false;
}

void StageInfoLayer::moveStageStartForTutorial()
{
    System* system = System::sharedSystem();
    if (system && system->isTutorial()) {
        // Only the flag is raised, with no layout added, so isPlayingCCB stays true until
        // moveStageEnd runs.
        _playing = true;
    }
}

void StageInfoLayer::setupStageStart()
{
    BattleEndMonitor* monitor = BattleStepContext::endMonitor();
    if (monitor && monitor->isLimitTimeEnable()) {
        setupBattleEndCount();
    }
}

void StageInfoLayer::setupBattleEndCount()
{
    // Removing the old count first keeps at most one on the clock, and the early returns below
    // then leave none.
    cleanupBattleEndCount();
    BattleATLayer* at = BattleStepContext::atLayer();
    engine::Node* clock = at ? at->getBattleEndCountNode() : nullptr;
    BattleEndMonitor* monitor = BattleStepContext::endMonitor();
    if (!clock || !monitor) {
        return;
    }
    engine::RefPtr<BattleEndCountLayer> count = BattleEndCountLayer::create();
    if (!count) {
        return;
    }
    const engine::Size size = clock->getContentSize();
    // The centre of the clock, less 4 in height: a clock of 100 by 60 gives (50, 26).
    const engine::Vec2 position(size.width * 0.5f, size.height * 0.5f - 4.0f);
    count->setPosition(position);
    clock->addChild(count.get());
    _battleEndCountLayer = count;
    // The wait limit is tested first, so it decides the form when both limits are on.
    if (monitor->isLimitWaitEnable()) {
        count->setupForLimitWait(kEndCountFontSize);
    } else if (monitor->isLimitTimeEnable()) {
        count->setupForLimitTime(kEndCountFontSize, position);
    }
}

void StageInfoLayer::cleanupBattleEndCount()
{
    if (!_battleEndCountLayer) {
        return;
    }
    // The reference held here keeps the count alive while it leaves its parent; the reset then
    // makes a repeated call return early.
    _battleEndCountLayer->removeFromParent();
    _battleEndCountLayer.reset();
}

} // namespace Battle
