/*
 * Shows one character's walking figure on the AT gauge and keeps it in step with the battle data.
 * Each update looks the character up by number, picks a motion from its AT status and abnormal
 * state, and then either places the figure from the remaining wait or records where it was halted.
 * The update flag links these steps: update() raises it, updateMotion() may lower it, and it
 * decides whether the figure moves. Motions play on an inner background layer, so what they shift
 * is not the figure's place on the gauge.
 */
#include "Battle/AT/BattleATIcon.h"

#include "Battle/AT/ATManager.h"
#include "Battle/Action/BattleCharacterMotion.h"
#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/BattleBossConfig.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/Stage/BattleCharacterLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Step/BattleStepContext.h"

#include "engine/actions/MoveTo.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"

namespace {

// The figure keeps only a number and searches afresh on each use, so it holds no character pointer
// that could go stale. The result is null when there is no battle data.
BattleCharacter* findCharacter(unsigned int number)
{
    BattleDataManager* data = BattleStepContext::dataManager();
    return data ? data->getCharacterByNumber(static_cast<int>(number)) : nullptr;
}

BattleCharacterLayer* findCharacterLayer(unsigned int number)
{
    BattleStageLayer* stage = BattleStepContext::stageLayer();
    return stage ? stage->getCharacterLayerByNo(number) : nullptr;
}

// The abnormal states whose motion holds the figure where it stands.
bool isStoppingMotion(MotionID id)
{
    return id == BattleCharacterMotionCreator::kPalsy || id == BattleCharacterMotionCreator::kSleep ||
           id == BattleCharacterMotionCreator::kStone;
}

} // namespace

BattleATIcon::~BattleATIcon()
{
    keepMotion(nullptr);
    if (_bgLayer) {
        _bgLayer->release();
    }
    if (_numberIcon) {
        _numberIcon->release();
    }
}

bool BattleATIcon::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    // The size is set before setupBGLayer(), which takes the inner layer's size from it: 40 wide
    // and 4 high.
    setContentSize(engine::Size(kSide, kSide));
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    _bgLayer = engine::Layer::create();
    if (!_bgLayer) {
        return false;
    }
    _bgLayer->retain();
    addChild(_bgLayer);
    setupBGLayer();
    return true;
}

void BattleATIcon::setupBGLayer()
{
    if (!_bgLayer) {
        return;
    }
    _bgLayer->setContentSize(engine::Size(getContentSize().width, getContentSize().height * 0.1f));
    _bgLayer->setPosition(engine::Vec2::ZERO);
    _bgLayer->setTag(kBGLayerTag);
}

void BattleATIcon::keepMotion(BattleCharacterMotion* motion)
{
    // Retained before the old one is released, so passing in the motion already kept does not
    // destroy it.
    if (motion) {
        motion->retain();
    }
    if (_motion) {
        _motion->release();
    }
    _motion = motion;
}

void BattleATIcon::setupWithCharacter(BattleCharacter* character)
{
    if (!character) {
        return;
    }
    setEnable(character->getPositionStatus() == BattleCharacter::POSITION_STATUS_FIELD);
    // Must be set before changeMotion() below, which finds both character and stage layer by this
    // number.
    _targetCharacterNumber = character->getCharacterNumber();
    // Later moves change x only, so the row chosen here stays.
    setPosition(engine::Vec2(kOffGaugeX, character->isUnit() ? 0.0f : kEnemyRowY));
    setupNumberIcon();
    setupBGLayer();
    // A character off the field gets no motion and stays at the off-gauge x, hidden.
    if (_enable) {
        changeMotion(BattleCharacterMotionCreator::kATIdling);
        updatePosition(character->getWait());
    }
}

void BattleATIcon::update(float /*dt*/)
{
    // Raised afresh every frame, so a figure halted by an abnormal state follows its wait again in
    // the first update after that state ends.
    _updatePositionFlag = true;
    if (!_enable) {
        _updatePositionFlag = false;
        return;
    }
    BattleCharacter* character = findCharacter(_targetCharacterNumber);
    if (!character) {
        return;
    }
    if (!character->isAlive()) {
        if (isVisible()) {
            setVisible(false);
            return;
        }
    } else if (!isVisible()) {
        setVisible(true);
    }
    // Has to run before the flag is tested, since this is where a halting state lowers it.
    updateMotion(character);
    if (_updatePositionFlag) {
        // Zero stands for "not halted"; setPositionAtStoppingWait() leaves the figure alone when
        // it reads it.
        character->setIconPos(engine::Vec2::ZERO);
        updatePosition(character->getWait());
        return;
    }
    // Remembered so that the figure can be put back here when the wave is set up again.
    character->setIconPos(getPosition());
}

void BattleATIcon::updateMotion(BattleCharacter* character)
{
    if (!character) {
        return;
    }
    // Without a motion the figure starts to walk, and the choice by status waits for the next
    // update. This also tries again after a changeMotion() that could not build its motion.
    if (!_motion) {
        changeMotion(BattleCharacterMotionCreator::kATWalk);
        return;
    }
    // 0 means no choice, and the current motion goes on.
    MotionID chosen = 0;
    switch (character->getATStatus()) {
    case BattleCharacter::AT_STATUS_RUNNING:
        // A wait of 199 dashes and one of exactly 200 still walks; 200 is also where the gauge's
        // stretched last part begins.
        chosen = character->getWait() < 200.0f ? BattleCharacterMotionCreator::kATDash
                                               : BattleCharacterMotionCreator::kATWalk;
        break;
    case BattleCharacter::AT_STATUS_READY:
    case BattleCharacter::AT_STATUS_QUEUED:
    case BattleCharacter::AT_STATUS_EXECUTING:
        chosen = BattleCharacterMotionCreator::kATIdling;
        break;
    default:
        break;
    }
    // Checked after the AT status so that palsy, sleep or stone overrides the motion chosen above.
    // Other abnormal states change neither the motion nor the flag.
    if (character->isAddedAbnormalEffect()) {
        const MotionID abnormal = BattleCharacterMotionCreator::getMotionIDOfAddedAbnormal(character);
        if (isStoppingMotion(abnormal)) {
            chosen = abnormal;
            _updatePositionFlag = false;
        }
    }
    // Comparing IDs keeps a running motion from being rebuilt, and so restarted, every frame.
    if (chosen != 0 && chosen != _motion->getID()) {
        changeMotion(chosen);
    }
}

void BattleATIcon::changeMotion(MotionID motionId)
{
    // The old motion goes before the new one is known to work, so any early return below leaves
    // the figure with none.
    keepMotion(nullptr);
    if (!_bgLayer) {
        return;
    }
    BattleCharacterLayer* view = findCharacterLayer(_targetCharacterNumber);
    BattleCharacter* character = findCharacter(_targetCharacterNumber);
    BattleCharacterMotion* motion = BattleCharacterMotionCreator::createByID(motionId);
    if (!view || !character || !motion) {
        return;
    }
    engine::Dictionary* settings = engine::Dictionary::create();
    BattleBossConfig* boss = character->isSpecialBoss() ? character->getBossConfig() : nullptr;
    // Only a special boss with its own atlas file replaces the texture; for the rest the settings
    // stay empty.
    if (boss && !boss->getATIconAtlasFile().empty()) {
        settings->setObject(engine::String::create(boss->getATIconAtlasFile()), "MotionTexturePath");
    }
    motion->setup(view, nullptr, settings);
    // The view only lends the figure its character: a movement the motion carries (the knock-back
    // of the damage motion) moves the figure's own picture, never the character on the stage,
    // which would otherwise drift from its place with every push-back.
    setupBGLayer();
    motion->setActionNodeWithSequence(_bgLayer, nullptr);
    motion->setWaitFinish(false);
    motion->setSkeletonPosition(engine::Vec2(_bgLayer->getContentSize().width * 0.5f, 5.0f));
    const float rate = character->getSizeRateOfATIcon();
    // Mirrored: the figures face the action end on the right.
    motion->setSkeletonScale(engine::Vec2(-rate, rate));
    motion->executeAndPlay(_bgLayer);
    // Kept only once it is fully set up, so getMotion() never returns a half-prepared one.
    keepMotion(motion);
}

void BattleATIcon::updatePosition(float wait)
{
    const float previousX = getPositionX();
    const float x = ATManager::convertToPositionOnATBar(wait);
    const float y = getPositionY();
    setPosition(engine::Vec2(x, y));
    // Nearer the action end draws on top, and the unit row above the enemy row.
    setLocalZOrder(static_cast<int>(previousX + x * 100.0f + (100.0f - y) * 100.0f));
}

void BattleATIcon::setPositionOnBar(const engine::Vec2& position, bool force)
{
    if (force || _updatePositionFlag) {
        setPosition(position);
    }
}

void BattleATIcon::setPositionAtStoppingWait()
{
    BattleCharacter* character = findCharacter(_targetCharacterNumber);
    if (character && character->getIconPos() != engine::Vec2::ZERO) {
        // Forced, because the figure must return to its recorded place whatever the last update
        // left in the flag.
        setPositionOnBar(character->getIconPos(), true);
    }
}

void BattleATIcon::playWaitBack(float wait)
{
    changeMotion(BattleCharacterMotionCreator::kDamage);
    // Places the figure at the new wait at once; the motion plays there rather than carrying it
    // along the gauge.
    updatePosition(wait);
}

void BattleATIcon::playMotion(MotionID motionId)
{
    changeMotion(motionId);
}

void BattleATIcon::enterBattle()
{
    setVisible(_enable);
}

void BattleATIcon::dropoutBattle()
{
    setVisible(false);
    // Makes later updates return early, so they cannot show the figure again; enterBattle() keeps
    // it hidden too until setEnable(true).
    _enable = false;
    // The row is reset as well, so an enemy's figure needs setupWithCharacter() to get its own row
    // back.
    setPosition(engine::Vec2(kOffGaugeX, 0.0f));
}

void BattleATIcon::getOutForView()
{
    if (!_motion) {
        return;
    }
    if (!_enable) {
        setVisible(false);
        return;
    }
    changeMotion(BattleCharacterMotionCreator::kATDash);
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    // Ends 100 beyond the right edge, at 740 for a visible width of 640, after two seconds and in
    // the same row.
    runAction(engine::MoveTo::create(2.0f, engine::Vec2(width + 100.0f, getPositionY())));
}

void BattleATIcon::setEnable(bool enable)
{
    setVisible(enable);
    _enable = enable;
}
