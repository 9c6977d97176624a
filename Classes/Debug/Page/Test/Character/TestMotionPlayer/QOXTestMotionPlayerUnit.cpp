/*
 * Turns a unit dictionary into a playable character and rebuilds its skeleton whenever the file,
 * the motion or the play settings change. setup makes the character and its resources, then
 * setupSpine loads the skeleton. changeSkeleton and playMotion share one path: create a motion,
 * set it up, let takeOverPresentation move the loop flag, speed and scale over from the old one,
 * and let showMotion play it and remake the picture. Size rate and direction are stored apart and
 * meet in updateScale. For a drag, isContainsTouchPoint picks the target that traceTouchPoint then
 * moves.
 */
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerUnit.h"

#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerUnitObserver.h"

#include "Battle/Action/BattleCharacterMotion.h"
#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/Character.h"
#include "Core/Json/DataConverter.h"
#include "QOX/Unit/QOXMotionPlayerUnit.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace {

constexpr const char* kTag = "QOXTestMotionPlayerUnit";
constexpr float kContentSide = 100.0f;
// The standing picture takes touches over three times the unit's size, from its own origin.
constexpr float kImageTouchFactor = 3.0f;

// Unit dictionaries come from property lists (integers) and from JSON replies (floats) alike.
int numberIn(engine::Dictionary* data, const char* key)
{
    // A null dictionary gives 0, and a fraction is cut off, so 3.7 becomes 3.
    return data != nullptr ? static_cast<int>(DataConverter::toNumber(data->objectForKey(key), 0.0f)) : 0;
}

} // namespace

QOXTestMotionPlayerUnit::~QOXTestMotionPlayerUnit()
{
    _observer = nullptr;
    // The motion only points at the character; it must not outlive it with that pointer.
    if (_motion) {
        _motion->setCharacterForRemake(nullptr);
    }
    // The order matters: members are destroyed in reverse order of declaration, which by itself
    // would let go of the character before the motion.
    _motion.reset();
    _motionCharacter.reset();
}

bool QOXTestMotionPlayerUnit::init()
{
    // The battle view's initialisation, whose sub-layers this view replaces, so their check is not
    // this view's.
    if (!engine::Layer::init()) {
        return false;
    }
    initSpectrumGenerator();
    initSubLayers();
    _direction = 1.0f;
    return true;
}

void QOXTestMotionPlayerUnit::initSubLayers()
{
    // A layer ignores its anchor for placing unless told otherwise. With the anchor at the bottom
    // middle, zooming and mirroring keep the character's feet in place.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.0f));
}

void QOXTestMotionPlayerUnit::setup(engine::Dictionary* unitData)
{
    // The size comes first because the skeleton's position (x = 100 / 2 = 50) and the picture's (x
    // = 100) are worked out from it.
    setContentSize(engine::Size(kContentSide, kContentSide));
    engine::Dictionary* master =
        unitData != nullptr ? DataConverter::toDictionaryObject(unitData->objectForKey("character_data")) : nullptr;
    BattleCharacterForMotion::Config config;
    config.characterNumber = 1;
    config.masterId = numberIn(master, "m_card_id");
    config.attackType = numberIn(master, "atk_type");
    config.move = numberIn(master, "move");
    config.attribute = numberIn(master, "attribute");
    config.folderNumber = 1;
    setCharacter(config);
    if (_motionCharacter) {
        // The name, the special-boss type and the rest of the record come with the whole dictionary.
        _motionCharacter->setupWithData(unitData);
    }
    updateResources(_motionCharacter.get(), config);
    setupSpine(_motionCharacter.get());
    updateScale();
    if (_observer != nullptr) {
        // The rate is not changed here; the report lets the observer show the rate that a newly
        // set up unit starts with.
        _observer->changeScale(this, _sizeRate);
    }
}

void QOXTestMotionPlayerUnit::setCharacter(const BattleCharacterForMotion::Config& config)
{
    BattleCharacterForMotion* character = BattleCharacterForMotion::create(config);
    if (character == nullptr) {
        engine::Log::warning(kTag, "no character for master id " + std::to_string(config.masterId));
        return;
    }
    _motionCharacter = character;
    // The battle view's decorations read the character it holds.
    _character = character;
    setupSpecialBoss();
}

void QOXTestMotionPlayerUnit::updateResources(BattleCharacterForMotion* character,
                                              const BattleCharacterForMotion::Config& config)
{
    // The copy keeps the caller's config unchanged.
    BattleCharacterForMotion::Config copy = config;
    QOXMotionPlayerUnit::updateResources(character, copy);
}

void QOXTestMotionPlayerUnit::setupSpine(BattleCharacterForMotion*)
{
    // A newly shown character keeps the file category and animation on show.
    std::string file = kDefaultDataFile;
    std::string animation = kDefaultAnimation;
    if (_motion) {
        file = _motion->getDataFilePath();
        animation = _currentAnimationName;
    }
    // Both names were copied beforehand because this call releases the old motion and overwrites
    // _currentAnimationName. The animation is then put back, and the name list is read last, from
    // the new skeleton.
    changeSkeleton(file);
    changeAnimation(animation);
    updateAnimationNames();
}

// Call this after the new motion's own setup and before it plays. The first motion has nothing to
// take over and gets loop on, speed 1 and scale 1.
void QOXTestMotionPlayerUnit::takeOverPresentation(BattleCharacterMotion* next)
{
    bool loop = true;
    float timeScale = 1.0f;
    engine::Vec2 scale(1.0f, 1.0f);
    if (_motion) {
        loop = _motion->getLoop();
        timeScale = _motion->getSkeletonTimeScale();
        scale = _motion->getSkeletonScale();
        // The old motion may still be held elsewhere, so its pointer to the character is cleared
        // before it is let go.
        _motion->setCharacterForRemake(nullptr);
        _motion.reset();
    }
    if (_motionCharacter) {
        next->setCharacterNumber(_motionCharacter->getCharacterNumber());
    }
    next->setWaitFinish(false);
    next->setLoop(loop);
    next->setSkeletonScale(scale);
    next->setSkeletonTimeScale(timeScale);
    // The position is worked out afresh and not read from the old motion, so an earlier drag is
    // not carried over.
    next->setSkeletonPosition(engine::Vec2(getContentSize().width / 2.0f, 0.0f));
}

void QOXTestMotionPlayerUnit::showMotion(BattleCharacterMotion* motion)
{
    // Playing replaces every child of the unit: the skeleton, the effect and the picture.
    motion->executeAndPlay(this);
    _motion = motion;
    QOXMotionPlayerUnit::applyEffect(this, motion, _motionCharacter.get());
    // The picture must come after playing, which would remove it. It starts hidden, so a caller
    // that had it shown has to call setVisibleImage again after each rebuild.
    createImage();
}

void QOXTestMotionPlayerUnit::changeSkeleton(const std::string& dataFile)
{
    if (dataFile.empty()) {
        return;
    }
    engine::Dictionary* settings = engine::Dictionary::create();
    settings->setObject(engine::String::create(dataFile), "MotionFilePath");
    settings->setObject(engine::String::create(kTextureFile), "MotionTexturePath");
    // This value does not last: takeOverPresentation sets the loop flag again, to the old motion's
    // or to true for the first one.
    settings->setObject(engine::String::create("false"), "MotionLoopFlag");
    // The local reference keeps the new motion alive until showMotion stores it in _motion.
    engine::RefPtr<BattleCharacterMotion> motion =
        BattleCharacterMotionCreator::createByID(BattleCharacterMotionCreator::kPlay);
    if (!motion) {
        return;
    }
    // The set-up comes first: it fixes the files and resets the speed, which the unit then gives.
    motion->setup(nullptr, nullptr, settings);
    takeOverPresentation(motion.get());
    showMotion(motion.get());
    // The name is now the motion's own; a caller that wants another animation calls
    // changeAnimation afterwards, as setupSpine and updatePlayConfig do.
    _currentAnimationName = motion->getActionName();
}

// Without a skeleton the stored name stays as it was. A skeleton node implies a motion, so _motion
// needs no check of its own below.
void QOXTestMotionPlayerUnit::changeAnimation(const std::string& name)
{
    engine::SkeletonAnimation* skeleton = getSkeletonNode();
    if (skeleton == nullptr) {
        return;
    }
    _currentAnimationName = name;
    // With the tracks cleared, the new animation has no earlier entry to blend from.
    skeleton->clearTracks();
    skeleton->setAnimation(0, name, _motion->getLoop());
}

void QOXTestMotionPlayerUnit::updateAnimationNames()
{
    // Clearing before the check leaves an empty list when there is no skeleton, not the names of
    // the file before.
    _animationNames.clear();
    engine::SkeletonAnimation* skeleton = getSkeletonNode();
    if (skeleton == nullptr || !skeleton->getSkeletonData()) {
        return;
    }
    for (const engine::AnimationData& animation : skeleton->getSkeletonData()->getAnimations()) {
        _animationNames.push_back(animation.getName());
    }
}

void QOXTestMotionPlayerUnit::playMotion(int motionId)
{
    if (!_motionCharacter) {
        return;
    }
    engine::RefPtr<BattleCharacterMotion> motion = BattleCharacterMotionCreator::createByID(motionId);
    if (!motion) {
        return;
    }
    motion->setup(nullptr, nullptr, nullptr);
    takeOverPresentation(motion.get());
    // This is the bare pointer that takeOverPresentation or the destructor clears before the
    // motion is released.
    motion->setCharacterForRemake(_motionCharacter.get());
    showMotion(motion.get());
}

void QOXTestMotionPlayerUnit::updatePlayConfig(bool loop, float speed)
{
    if (!_motion) {
        return;
    }
    // The settings travel by way of the old motion: they are written to it here, and
    // changeSkeleton hands them to its replacement through takeOverPresentation. With false and
    // 0.5, the new motion starts with no loop at half speed.
    _motion->setLoop(loop);
    _motion->setSkeletonTimeScale(speed);
    // This has to be a copy, since changeSkeleton overwrites the member.
    const std::string animation = _currentAnimationName;
    changeSkeleton(_motion->getDataFilePath());
    changeAnimation(animation);
}

engine::SkeletonAnimation* QOXTestMotionPlayerUnit::getSkeletonNode() const
{
    return _motion ? _motion->getSkeletonNode() : nullptr;
}

engine::Sprite* QOXTestMotionPlayerUnit::getImage() const
{
    return dynamic_cast<engine::Sprite*>(getChildByTag(kImageTag));
}

void QOXTestMotionPlayerUnit::setVisibleImage(bool visible)
{
    if (engine::Sprite* image = getImage()) {
        image->setVisible(visible);
    }
}

void QOXTestMotionPlayerUnit::createImage()
{
    ResourcesManager* resources = ResourcesManager::sharedManager();
    const Character* data = _motionCharacter ? _motionCharacter->getCharacterData() : nullptr;
    if (resources == nullptr || data == nullptr) {
        return;
    }
    const std::string file = resources->getUnitStandFileNameByID(data->getMasterID());
    engine::Sprite* image = engine::Sprite::create(file);
    if (image == nullptr) {
        engine::Log::warning(kTag, "no standing picture \"" + file + "\"; the unit shows none");
        return;
    }
    image->setScale(kImageScale);
    image->setAnchorPoint(engine::Vec2(0.1f, 0.1f));
    image->setPosition(engine::Vec2(getContentSize().width, 0.0f));
    image->setTag(kImageTag);
    image->setVisible(false);
    addChild(image);
}

// Only stores and reports: 7 becomes 5 and 0 becomes 0.1. The node keeps its old scale until
// updateScale runs, so the observer hears the rate before the unit is redrawn, and also when the
// limit left it unchanged.
void QOXTestMotionPlayerUnit::updateSizeRate(float rate)
{
    _sizeRate = std::clamp(rate, kMinSizeRate, kMaxSizeRate);
    if (_observer != nullptr) {
        _observer->changeScale(this, _sizeRate);
    }
}

void QOXTestMotionPlayerUnit::updateScale()
{
    // Only x carries the direction: rate 2 facing left gives (-2, 2), a mirror image of the same
    // size.
    setScale(_sizeRate * _direction, _sizeRate);
}

void QOXTestMotionPlayerUnit::scaleDown(float step)
{
    // The step is a share of the current rate, so down and up do not cancel: with 0.1, 1 goes down
    // to 0.9 and back up to 0.99.
    updateSizeRate(_sizeRate - _sizeRate * step);
    updateScale();
}

void QOXTestMotionPlayerUnit::scaleUp(float step)
{
    updateSizeRate(_sizeRate + _sizeRate * step);
    updateScale();
}

void QOXTestMotionPlayerUnit::updateDirection(float value)
{
    if (value == _direction) {
        return;
    }
    // Storing only 1 or -1 keeps the direction from changing the size: 0.5 is stored as -1.
    _direction = value >= 1.0f ? 1.0f : -1.0f;
    updateScale();
}

// The skeleton is tried first and wins where the two areas overlap. A miss leaves _dragTarget as
// it was, so check the result before calling traceTouchPoint.
bool QOXTestMotionPlayerUnit::isContainsTouchPoint(engine::Touch* touch)
{
    if (touch == nullptr) {
        return false;
    }
    const engine::Size& size = getContentSize();
    if (engine::SkeletonAnimation* skeleton = getSkeletonNode()) {
        // The skeleton's origin is at its bottom middle, so half the width moves the point into a
        // box that starts at 0: a touch 30 left of the origin gives -30 + 50 = 20, inside.
        const engine::Vec2 point = skeleton->convertTouchToNodeSpace(touch) + engine::Vec2(size.width / 2.0f, 0.0f);
        if (engine::Rect(0.0f, 0.0f, size.width, size.height).containsPoint(point)) {
            _dragTarget = kDragSkeleton;
            return true;
        }
    }
    if (engine::Sprite* image = getImage()) {
        const engine::Vec2 point = image->convertTouchToNodeSpace(touch);
        // The box is in the picture's unscaled space: 3 x 100 = 300 a side, which at the picture's
        // scale of 0.38 covers 114 of the unit's own units.
        if (engine::Rect(0.0f, 0.0f, kImageTouchFactor * size.width, kImageTouchFactor * size.height)
                .containsPoint(point)) {
            _dragTarget = kDragImage;
            return true;
        }
    }
    return false;
}

void QOXTestMotionPlayerUnit::traceTouchPoint(engine::Touch* touch)
{
    if (touch == nullptr || !_moveEnabled) {
        return;
    }
    // The target is looked up at each step and not kept as a pointer, because a rebuild in the
    // middle of a drag replaces both nodes.
    engine::Node* target = _dragTarget == kDragImage ? static_cast<engine::Node*>(getImage())
                                                     : static_cast<engine::Node*>(getSkeletonNode());
    if (target != nullptr) {
        target->setPosition(target->getPosition() + touch->getDelta());
    }
}

// Before the first setup this gives master=0, no file part and an empty animation name.
std::string QOXTestMotionPlayerUnit::getDumpExtra() const
{
    const Character* data = _motionCharacter ? _motionCharacter->getCharacterData() : nullptr;
    std::string extra = " master=" + std::to_string(data != nullptr ? data->getMasterID() : 0);
    if (_motion) {
        extra += " file=" + _motion->getDataFilePath();
    }
    return extra + " animation=" + _currentAnimationName;
}
