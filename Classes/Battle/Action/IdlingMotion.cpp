/*
 * Runs the standing loop of a character and supplies the parts its variants share. Set-up stores
 * the names and, for a layer away from home, a walk back; play then builds the skeleton, chains a
 * first animation into the loop and starts the stored actions. Variants pass their own id and file
 * to setupIdling, and may add an attribute effect after the play by overriding
 * getEffectPathByAttribute.
 */
#include "Battle/Action/IdlingMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/Action/BattleEffectCreator.h"
#include "Battle/Action/BattleLayerEffect.h"
#include "Battle/Action/BattleMotionSupport.h"
#include "Battle/BattleCharacter.h"
#include "Battle/Stage/BattleCharacterLayer.h"
#include "Battle/System.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/skeleton/SkeletonAnimation.h"

void IdlingMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings)
{
    setupIdling(BattleCharacterMotionCreator::kIdling, "attack.json", executor, target, settings);
}

void IdlingMotion::setupIdling(MotionID motionId, const char* dataFile, BattleCharacterLayer* executor,
                               BattleCharacterLayer* target, engine::Dictionary* settings)
{
    setID(motionId);
    setDataFilePath(dataFile);
    setTextureAtlasPath("character.atlas");
    setLoop(true);
    BattleCharacterMotion::setup(executor, target, settings);
    // After the base set-up, so that a needed walk home becomes the action node's sequence in
    // place of one set there.
    addActionOfMoveToDefaultPosition(executor);
}

void IdlingMotion::play(engine::Node* node)
{
    playIdling(node, BattleCharacterMotionCreator::getMotionName(BattleCharacterMotionCreator::kJump), false);
}

engine::SkeletonAnimation* IdlingMotion::playIdling(engine::Node* node, const std::string& firstAnimation, bool tagged)
{
    engine::SkeletonAnimation* skeleton = BattleMotionSupport::replaceSkeletonNode(*this, node);
    // Without a skeleton nothing is started, the walk home included.
    if (skeleton == nullptr) {
        return nullptr;
    }
    // The loop flag is for the end of the chain: plain idling plays the jump first and then stays
    // in its own action name.
    BattleMotionSupport::playChain(skeleton, {firstAnimation, getActionName()}, getLoop());
    engine::Node* actionNode = getActionNode();
    engine::ActionInterval* sequence = getActionNodeSequence();
    // Either may be absent, for instance when no walk was needed; the animations play all the
    // same.
    if (sequence != nullptr && actionNode != nullptr) {
        if (tagged) {
            BattleMotionSupport::runReplacingTag(actionNode, sequence, getID());
        } else {
            actionNode->runAction(sequence);
        }
    }
    if (engine::ActionInterval* action = getSkeletonAction()) {
        if (tagged) {
            BattleMotionSupport::runReplacingTag(skeleton, action, getID());
        } else {
            skeleton->runAction(action);
        }
    }
    return skeleton;
}

std::string IdlingMotion::getEffectPathByAttribute(int /*attribute*/) const
{
    // An empty path makes addEffect return at once, so a loop shows an attribute effect only by
    // overriding this.
    return "";
}

void IdlingMotion::addEffect(engine::Node* node, const std::string& effectPath, MotionID motionId)
{
    if (node == nullptr || effectPath.empty()) {
        return;
    }
    engine::Dictionary* settings = engine::Dictionary::create();
    settings->setObject(engine::String::create(effectPath), "Filepath");
    // The character is named as both executor and target, so the effect concerns it alone.
    settings->setObject(engine::Integer::create(static_cast<int>(getCharacterNumber())), "executor_number");
    settings->setObject(engine::Integer::create(static_cast<int>(getCharacterNumber())), "target_number");
    // One effect per motion id on a character: a replayed idling replaces its earlier glow.
    const int tag = kEffectTagBase + motionId;
    // Motion id 2 gives tag 20002. The earlier effect is removed before the new one is created, so
    // it is gone even if creation fails.
    if (node->getChildByTag(tag) != nullptr) {
        node->removeChildByTag(tag);
    }
    BattleLayerEffect* effect = BattleEffectCreator::createEffectByName("ccb_on_character");
    if (effect == nullptr) {
        return;
    }
    effect->setTag(tag);
    effect->ignoreAnchorPointForPosition(false);
    effect->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    effect->setup(settings);
    // These three follow setup so that they override what it may have read. The effect lasts up to
    // ten minutes, so it must not be waited for, or the action would be held open as long.
    effect->setWaitFinish(false);
    effect->setDelay(0.2f);
    effect->setDuration(600.0f);
    // Half the node's width at height 0: a node 80 points wide puts the effect at (40, 0).
    effect->setPosition(engine::Vec2(node->getContentSize().width * 0.5f, 0.0f));
    effect->execute(node);
}

void IdlingMotion::addActionOfMoveToDefaultPosition(BattleCharacterLayer* layer)
{
    // At home no sequence is set, which spares the character a pointless walk on the spot.
    if (layer == nullptr || layer->getPosition() == layer->getDefaultPosition()) {
        return;
    }
    setActionNodeWithSequence(layer,
                              engine::Sequence::create(engine::DelayTime::create(0.05f),
                                                       engine::MoveTo::create(0.2f, layer->getDefaultPosition())));
}

void IdlingMotion::addAttributeEffect(engine::Node* node, int attribute)
{
    // The negative test catches the -1 that attackAttributeOf gives when there is no character.
    if (getActionNode() == nullptr || attribute < 0 || !BattleCharacter::isUnitNumber(getCharacterNumber()) ||
        Battle::System::isSimpleEffectOfBattleStage()) {
        return;
    }
    addEffect(node, getEffectPathByAttribute(attribute), getID());
}

int IdlingMotion::attackAttributeOf(const BattleCharacterLayer* executor)
{
    if (executor == nullptr || executor->getCharacter() == nullptr) {
        return -1;
    }
    return executor->getCharacter()->getAttackAttributeType();
}

std::string IdlingMotion::magicEffectPath(const std::array<const char*, 7>& files, int attribute)
{
    // Both ends are checked before the cast to an unsigned index. With seven files, 6 is the last
    // valid attribute and 7 yields an empty path.
    if (attribute < 0 || attribute >= static_cast<int>(files.size())) {
        return "";
    }
    return std::string("ccbi/effects/magic/") + files[static_cast<std::size_t>(attribute)];
}
