/*
 * Plays one battle character's motions on a layer of its own, outside a battle. A set-up makes the
 * character, prepares its skeleton data and starts a motion; each later motion replaces the held
 * one and inherits its loop flag, speed and skeleton scale. The held motion is therefore also the
 * store of those settings. Size and facing are kept apart from it and meet only in the node's
 * scale, so they survive a change of motion.
 */
#include "QOX/Unit/QOXMotionPlayerUnit.h"

#include "Battle/Action/BattleCCBEffectCharacterLoader.h"
#include "Battle/Action/BattleCharacterMotion.h"
#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/Action/IdlingAttackMotion.h"
#include "Battle/Action/IdlingMagicMotion.h"
#include "Battle/BattleDataManager.h"
#include "Battle/Character.h"
#include "Battle/System.h"
#include "Core/Widget/NodeUtils.h"
#include "Resource/MotionResources.h"
#include "Resource/ResourcesManager.h"

#include "engine/actions/ActionInterval.h"
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>

namespace {

constexpr const char* kTag = "QOXMotionPlayerUnit";

} // namespace

QOXMotionPlayerUnit::~QOXMotionPlayerUnit()
{
    // The motion only points at the character; it must not outlive it with that pointer.
    if (_motion) {
        _motion->setCharacterForRemake(nullptr);
    }
    _motion.reset();
    _character.reset();
}

bool QOXMotionPlayerUnit::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    _direction = 1.0f;
    initSubLayers();
    return true;
}

void QOXMotionPlayerUnit::initSubLayers()
{
    // The unit stands on its position: the middle of its bottom edge is where it is placed.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.0f));
}

// The order matters: playMotion() takes the skeleton's x from the content width, and both the
// resource step and the playing need the character. When no character can be made and none was
// held, nothing plays, but the size and scale are still set.
void QOXMotionPlayerUnit::setup(BattleCharacterForMotion::Config& config)
{
    setContentSize(engine::Size(kContentSide, kContentSide));
    setCharacter(config);
    updateResources(_character.get(), config);
    setupSpine(_character.get());
    updateScale();
}

void QOXMotionPlayerUnit::setCharacter(BattleCharacterForMotion::Config& config)
{
    BattleCharacterForMotion* character = BattleCharacterForMotion::create(config);
    if (character == nullptr) {
        engine::Log::warning(kTag, "no character for master id " + std::to_string(config.masterId));
        return;
    }
    _character = character;
}

void QOXMotionPlayerUnit::updateResources(BattleCharacterForMotion* character, BattleCharacterForMotion::Config& config)
{
    if (character == nullptr) {
        return;
    }
    ResourcesManager* resources = ResourcesManager::sharedManager();
    MotionResources* motions = resources != nullptr ? resources->getMotionResources() : nullptr;
    if (motions != nullptr) {
        motions->setupCharacterSpineData(character, config.folderNumber);
        // The id comes from the character's own data when it has them, and from the configuration
        // otherwise.
        const Character* data = character->getCharacterData();
        motions->addCharacterIDToList(character->getCharacterNumber(),
                                      data != nullptr ? data->getMasterID() : config.masterId);
        return;
    }
    Battle::System* system = Battle::System::sharedSystem();
    BattleDataManager* data = system != nullptr ? system->getDataManager() : nullptr;
    if (data == nullptr) {
        engine::Log::warning(kTag, "neither motion resources nor a battle data manager to prepare the skeleton");
        return;
    }
    data->copyCharacterMotionFiles(character);
}

void QOXMotionPlayerUnit::setupSpine(BattleCharacterForMotion* /*character*/)
{
    // On the first set-up no motion is held, so idling starts; a later set-up restarts the motion
    // the unit was playing, now on the new character.
    playMotion(_motion ? _motion->getID() : BattleCharacterMotionCreator::kIdling);
}

void QOXMotionPlayerUnit::playMotion(MotionID motionId)
{
    BattleCharacterForMotion* character = _character.get();
    BattleCharacterMotion* motion = BattleCharacterMotionCreator::createByID(motionId);
    // Checked before the held motion is touched, so a motion that cannot be made leaves the
    // current one in place.
    if (character == nullptr || motion == nullptr) {
        return;
    }
    const float halfWidth = getContentSize().width / 2.0f;
    // These defaults serve the first motion; later ones take the values of the motion they
    // replace.
    bool loop = true;
    float timeScale = 1.0f;
    engine::Vec2 scale(1.0f, 1.0f);
    // The settings are copied out before the reset, which may free the old motion. The old motion
    // also drops its character pointer first, as in the destructor.
    if (_motion) {
        loop = _motion->getLoop();
        timeScale = _motion->getSkeletonTimeScale();
        scale = _motion->getSkeletonScale();
        _motion->setCharacterForRemake(nullptr);
        _motion.reset();
    }
    // The set-up without views fixes the motion's id, files and loop flag; what the player keeps
    // across motions is given only afterwards.
    motion->setup(nullptr, nullptr, nullptr);
    motion->setCharacterNumber(character->getCharacterNumber());
    motion->setCharacterForRemake(character);
    motion->setWaitFinish(false);
    motion->setLoop(loop);
    motion->setSkeletonScale(scale);
    motion->setSkeletonTimeScale(timeScale);
    // With the 100-wide unit this is (50, 0), the middle of the bottom edge and so the same point
    // as the anchor.
    motion->setSkeletonPosition(engine::Vec2(halfWidth, 0.0f));
    motion->executeAndPlay(this);
    _motion = motion;
    // Called for every motion, not just the two that have an effect, because this call also
    // removes the previous motion's effect.
    applyEffect(this, motion, character);
}

void QOXMotionPlayerUnit::updatePlayConfig(bool loop, float timeScale)
{
    if (!_motion) {
        return;
    }
    // playMotion() carries these values from the held motion to its replacement, so they are
    // stored there first and the motion is then started again by its id.
    _motion->setLoop(loop);
    _motion->setSkeletonTimeScale(timeScale);
    playMotion(_motion->getID());
}

engine::SkeletonAnimation* QOXMotionPlayerUnit::getSkeletonNode() const
{
    return _motion ? _motion->getSkeletonNode() : nullptr;
}

void QOXMotionPlayerUnit::updateSizeRate(float rate)
{
    _sizeRate = std::clamp(rate, kMinSizeRate, kMaxSizeRate);
}

void QOXMotionPlayerUnit::updateScale()
{
    // The direction only signs the horizontal scale: rate 2.0 with direction -1 gives (-2.0, 2.0),
    // a mirrored unit of the same size.
    setScale(_sizeRate * _direction, _sizeRate);
}

void QOXMotionPlayerUnit::scaleDown(float step)
{
    // The step is relative to the current size, so the two calls do not exactly undo each other:
    // from 1.0, scaleUp(0.1) gives 1.1 and scaleDown(0.1) then gives 0.99.
    updateSizeRate(_sizeRate - _sizeRate * step);
    updateScale();
}

void QOXMotionPlayerUnit::scaleUp(float step)
{
    updateSizeRate(_sizeRate + _sizeRate * step);
    updateScale();
}

void QOXMotionPlayerUnit::updateDirection(float direction)
{
    if (direction == _direction) {
        return;
    }
    // Values below 1 mirror the unit, so 0.5 gives -1 just as -1 does.
    _direction = direction >= 1.0f ? 1.0f : -1.0f;
    updateScale();
}

bool QOXMotionPlayerUnit::isContainsTouchPoint(engine::Touch* touch) const
{
    return NodeUtils::containsTouch(this, touch);
}

void QOXMotionPlayerUnit::traceTouchPoint(engine::Touch* touch)
{
    if (touch == nullptr || !_moveEnabled) {
        return;
    }
    setPosition(getPosition() + touch->getDelta());
}

std::string QOXMotionPlayerUnit::effectPathOf(BattleCharacterMotion* motion, BattleCharacter* character)
{
    if (motion == nullptr || character == nullptr) {
        return "";
    }
    const int attribute = character->getAttackAttributeType();
    switch (motion->getID()) {
    case BattleCharacterMotionCreator::kIdlingAttack:
        return IdlingAttackMotion().getEffectPathByAttribute(attribute);
    case BattleCharacterMotionCreator::kIdlingMagic:
        return IdlingMagicMotion().getEffectPathByAttribute(attribute);
    default:
        return "";
    }
}

void QOXMotionPlayerUnit::applyEffect(engine::Node* node, BattleCharacterMotion* motion, BattleCharacter* character)
{
    if (node == nullptr || motion == nullptr || character == nullptr) {
        return;
    }
    const std::string path = effectPathOf(motion, character);
    // The old effect goes before the path is checked, so a change from idling attack to a motion
    // without an effect clears it. A file that cannot be read leaves the unit with no effect
    // rather than the old one.
    if (node->getChildByTag(kEffectTag) != nullptr) {
        node->removeChildByTag(kEffectTag);
    }
    if (path.empty()) {
        return;
    }
    ResourcesManager* resources = ResourcesManager::sharedManager();
    engine::Node* effect = resources != nullptr ? resources->loadCcbi(path.c_str(), kEffectLoaderName,
                                                                      BattleCCBEffectCharacterLoader::create())
                                                : nullptr;
    if (effect == nullptr) {
        engine::Log::warning(kTag, "the effect " + path + " cannot be read; the unit plays without it");
        return;
    }
    effect->setTag(kEffectTag);
    effect->setPosition(engine::Vec2(node->getContentSize().width / 2.0f, 0.0f));
    node->addChild(effect);
    // The particles go where the unit goes, so a dragged or walking unit keeps its glow around it.
    for (engine::Node* child : effect->getChildren()) {
        if (auto* emitter = dynamic_cast<engine::ParticleSystem*>(child)) {
            emitter->setPositionType(engine::ParticleSystem::PositionType::RELATIVE);
        }
    }
}
