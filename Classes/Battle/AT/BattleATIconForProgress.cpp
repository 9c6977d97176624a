/*
 * Shows the end monitor's wait budget as a marching figure on the gauge. Setup takes over the
 * character's number and starts the dash motion. From then on update asks the monitor each frame
 * for its end-wait character, places the figure by that character's wait and picks the motion by
 * the percentage left. changeMotion uses the number taken at setup to find the skeleton files.
 */
#include "Battle/AT/BattleATIconForProgress.h"

#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/Action/BattleCharacterMotion.h"
#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/BattleCharacterForMonitoring.h"
#include "Battle/Step/BattleStepContext.h"
#include "Resource/SpineData.h"

#include "engine/platform/FileUtils.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <limits>

namespace {

constexpr float kActionEndX = 590.0f;
constexpr float kAlarmPercentage = 30.0f;

// Fetched anew at each use, since the monitor releases this character and makes another whenever a
// wave's limits are set up; a kept pointer could dangle.
BattleCharacterForMonitoring* endWaitCharacter()
{
    BattleEndMonitor* monitor = BattleStepContext::endMonitor();
    return monitor ? monitor->getEndWaitCharacter() : nullptr;
}

} // namespace

bool BattleATIconForProgress::init()
{
    return BattleATIcon::init();
}

void BattleATIconForProgress::setupWithCharacter(BattleCharacter* character)
{
    if (!character) {
        return;
    }
    setTargetCharacterNumber(character->getCharacterNumber());
    setEnable(true);
    setPosition(engine::Vec2(kOffGaugeX, 0.0f));
    setupBGLayer();
    playMotion(BattleCharacterMotionCreator::kATDash);
}

void BattleATIconForProgress::update(float /*dt*/)
{
    setUpdatePositionFlag(true);
    if (!isEnable()) {
        setUpdatePositionFlag(false);
        return;
    }
    BattleCharacterForMonitoring* character = endWaitCharacter();
    if (!character) {
        return;
    }
    if (getUpdatePositionFlag()) {
        updatePosition(character->getWait());
        updateMotion(character);
    }
}

void BattleATIconForProgress::updatePosition(float wait)
{
    BattleEndMonitor* monitor = BattleStepContext::endMonitor();
    // Zero stands for a missing monitor as well as for a limit that is off, so the test below
    // covers both before the division.
    const float limit = monitor ? monitor->getLimitWait() : 0.0f;
    // Without a budget there is no scale to place the figure on.
    if (!(limit > 0.0f)) {
        return;
    }
    // The spent share of the budget, scaled to the bar: with a limit of 200 and a wait of 50, 150
    // * (590 / 200) gives x = 442.5.
    setPosition(engine::Vec2((limit - wait) * (kActionEndX / limit), getPositionY()));
    setLocalZOrder(std::numeric_limits<int>::max());
}

void BattleATIconForProgress::updateMotion(BattleCharacter* /*character*/)
{
    BattleEndMonitor* monitor = BattleStepContext::endMonitor();
    if (!monitor) {
        return;
    }
    // At 30 percent and above neither branch runs, so the dash from setup goes on. 50 left of 200
    // is 25 percent and sounds the alarm.
    const float remaining = monitor->getParcentageOfRemainingWait();
    if (remaining <= 0.0f) {
        playMotion(BattleCharacterMotionCreator::kATWalk);
    } else if (remaining < kAlarmPercentage) {
        playMotion(BattleCharacterMotionCreator::kATAlarm);
    }
}

void BattleATIconForProgress::changeMotion(MotionID motionId)
{
    engine::Layer* bg = getBGLayer();
    // A motion already held is left alone; a repeated request would otherwise rebuild the skeleton
    // and restart its animation.
    if (!bg || (getMotion() && getMotion()->getID() == motionId)) {
        return;
    }
    BattleCharacterMotion* motion = BattleCharacterMotionCreator::createByID(motionId);
    BattleCharacterForMonitoring* character = endWaitCharacter();
    if (!motion || !character) {
        return;
    }
    motion->setup(nullptr, nullptr, nullptr);
    // Centred on the background layer, then shifted by 6: a width of 40 gives x = 26.
    motion->setSkeletonPosition(engine::Vec2(6.0f + bg->getContentSize().width * 0.5f, 5.0f));
    const float rate = character->getSizeRateOfATIcon();
    // The negative x scale mirrors the skeleton horizontally without changing its size.
    motion->setSkeletonScale(engine::Vec2(-rate, rate));
    // The monitor's character is no view of the stage: its skeleton comes from the files the
    // monitor copied under its number.
    const int folder = static_cast<int>(getTargetCharacterNumber());
    const std::string data = SpineData::relativePathInFolder(folder, motion->getDataFilePath());
    const std::string atlas = SpineData::relativePathInFolder(folder, motion->getTextureAtlasPath());
    engine::FileUtils* files = engine::FileUtils::getInstance();
    engine::SkeletonAnimation* skeleton = files->isFileExist(data) && files->isFileExist(atlas)
                                              ? engine::SkeletonAnimation::createWithFile(data, atlas, 1.0f)
                                              : nullptr;
    // The old skeleton goes even when the new files are missing, and the figure then stays empty.
    bg->removeAllChildren();
    if (skeleton) {
        skeleton->setTimeScale(motion->getSkeletonTimeScale());
        skeleton->setPosition(motion->getSkeletonPosition());
        skeleton->setScaleX(motion->getSkeletonScale().x);
        skeleton->setScaleY(motion->getSkeletonScale().y);
        skeleton->setAnimation(0, motion->getActionName(), motion->getLoop());
        bg->addChild(skeleton);
    }
    // Kept even without a skeleton, so that the same motion is not tried again every frame.
    keepMotion(motion);
}
