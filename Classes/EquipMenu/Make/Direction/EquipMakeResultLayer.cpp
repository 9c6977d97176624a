/*
 * Gives both endings of a make their equipment picture and their skip. The layout binds the sprite
 * and the skip button, and entering the stage sets the picture from the running scene's record. A
 * skip restarts "start" at its end, so the timeline's usual completion notice reaches
 * handleCompletion, which swaps the running sounds for the one the subclass names. skipToLoop
 * bypasses that path and plays the sound itself.
 */
#include "EquipMenu/Make/Direction/EquipMakeResultLayer.h"

#include "Battle/Result/Base/BattleResultPicture.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Audio/KWAudioEngine.h"
#include "EquipMenu/Make/Direction/EquipMakeData.h"
#include "EquipMenu/Make/Direction/EquipMakeScene.h"

#include "engine/layout/AnimationManager.h"
#include "engine/scene/Sprite.h"

EquipMakeResultLayer::~EquipMakeResultLayer()
{
    releaseMember(_equipSprite);
}

std::string EquipMakeResultLayer::equipPictureOf(int equipId)
{
    // Id 305 gives "phtml/sp/image/eq/ss/305.png".
    return kEquipFolder + std::to_string(equipId) + ".png";
}

engine::ControlHandler EquipMakeResultLayer::onResolveControlSelector(engine::Ref* target,
                                                                       const std::string& selectorName)
{
    if (target != this || selectorName != "skip") {
        return BattleResultLayoutLayer::onResolveControlSelector(target, selectorName);
    }
    // The handler holds a bare pointer to the layer, so it must not outlive it.
    return [this](engine::Ref* sender, int event) { skip(sender, event); };
}

bool EquipMakeResultLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target == this && memberName == "equipSprite") {
        return BattleResultMember::bind(_equipSprite, node, memberName);
    }
    return BattleResultLayoutLayer::onAssignMember(target, memberName, node);
}

void EquipMakeResultLayer::onEnter()
{
    BattleResultLayoutLayer::onEnter();
    const EquipMakeData* data = EquipMakeScene::runningData();
    if (data != nullptr && _equipSprite != nullptr) {
        BattleResultPicture::setPicture(_equipSprite, equipPictureOf(data->getEquipId()));
    }
}

void EquipMakeResultLayer::skip(engine::Ref*, int)
{
    engine::AnimationManager* manager = getAnimationManager();
    if (_skipped || manager == nullptr || manager->getSequenceNamed("start") == nullptr) {
        return;
    }
    // Started that far in, the timeline ends on the next step, which reports its end as usual.
    manager->runAnimationsForSequenceNamedTweenDuration("start", -manager->getSequenceDuration("start"));
    // The end is reported on a later step, so setting the flag after the restart is still in time
    // for handleCompletion.
    _skipped = true;
}

void EquipMakeResultLayer::skipToLoop()
{
    runTimeline("loop");
    // Also makes later presses of the skip button do nothing.
    _skipped = true;
    playSkipSound();
}

void EquipMakeResultLayer::handleCompletion(const std::string& name, engine::Node* node)
{
    if (node == this && name == "start" && _skipped) {
        playSkipSound();
    }
}

void EquipMakeResultLayer::playSkipSound() const
{
    KWAudioEngine* audio = KWAudioEngine::sharedInstance();
    // Running effects are stopped even when no sound is mapped; nothing replaces them then.
    audio->stopEffect();
    if (AudioManager* mapping = AudioManager::sharedManager()) {
        const std::string sound = mapping->getFilenameWithMappingNo(skipSoundNo());
        if (!sound.empty()) {
            audio->playEffect(sound);
        }
    }
}
