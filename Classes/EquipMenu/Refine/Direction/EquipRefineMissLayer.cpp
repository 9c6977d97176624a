/*
 * Plays the tries of a refine one after another, each as a run of the "start" sequence under its
 * number picture. The layout binds the sprites, label and button, and onEnter() then picks up the
 * running scene's data, without which next() does nothing. The current try and its finished flag
 * carry the progress: a touch jumps a running try to its end or, once the "start" notice has come,
 * begins the following one. The last try of a success is not played here; the observer swaps in
 * the success layer instead.
 */
#include "EquipMenu/Refine/Direction/EquipRefineMissLayer.h"

#include "Battle/Result/Base/BattleResultPicture.h"
#include "Core/Audio/KWAudioEngine.h"
#include "EquipMenu/Refine/Direction/EquipRefineData.h"
#include "EquipMenu/Refine/Direction/EquipRefineMissLayerLoader.h"
#include "EquipMenu/Refine/Direction/EquipRefineMissLayerObserver.h"
#include "EquipMenu/Refine/Direction/EquipRefineScene.h"

#include "engine/layout/AnimationManager.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <cstdio>

EquipRefineMissLayer::~EquipRefineMissLayer()
{
    releaseMember(_equipSprite);
    releaseMember(_numSprite);
    releaseMember(_nextSprite);
    releaseMember(_missLabel);
    releaseMember(_skipButton);
}

EquipRefineMissLayer* EquipRefineMissLayer::createFromCcbi()
{
    return readFromCcbi<EquipRefineMissLayer>(kLayoutFile, kLoaderName, EquipRefineMissLayerLoader::create());
}

std::string EquipRefineMissLayer::equipPictureOf(int equipId)
{
    return kEquipPictureFolder + std::to_string(equipId) + ".png";
}

std::string EquipRefineMissLayer::numberPictureOf(int number)
{
    char file[64];
    // snprintf cuts a longer name to 63 characters and the terminator, so the buffer cannot
    // overrun.
    std::snprintf(file, sizeof(file), kNumberPictureFormat, number);
    return file;
}

void EquipRefineMissLayer::hideSkipButton(engine::ControlButton* button)
{
    if (button != nullptr) {
        // A press's own zoom back would otherwise bring the scale back after this.
        button->stopActionByTag(engine::ControlButton::ZOOM_ACTION_TAG);
        button->setVisible(false);
        button->setScale(0.0f);
    }
}

bool EquipRefineMissLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    struct SpriteMember {
        const char* name;
        engine::Sprite** member;
    };
    for (const SpriteMember& member : {SpriteMember{"equipSprite", &_equipSprite},
                                       SpriteMember{"numSprite", &_numSprite}, SpriteMember{"nextSprite", &_nextSprite}}) {
        if (memberName == member.name) {
            return bindMember(*member.member, node);
        }
    }
    if (memberName == "missLabel") {
        return bindMember(_missLabel, node);
    }
    if (memberName == "skipButton") {
        return bindMember(_skipButton, node);
    }
    return false;
}

engine::ControlHandler EquipRefineMissLayer::onResolveControlSelector(engine::Ref* target,
                                                                      const std::string& selectorName)
{
    if (target != this || selectorName != "skip") {
        return {};
    }
    // The handler captures a bare this, so it must not be called once the layer is gone.
    return [this](engine::Ref* sender, int event) { skip(sender, static_cast<engine::Control::EventType>(event)); };
}

void EquipRefineMissLayer::onEnter()
{
    BattleResultLayoutLayer::onEnter();
    _data = EquipRefineScene::runningData();
    if (_data == nullptr) {
        return;
    }
    BattleResultPicture::setPicture(_equipSprite, equipPictureOf(_data->getEquipId()));
    // With a count of 0 there is no try to number or to skip: the number sprite stays as the
    // layout left it and the skip button goes.
    if (_data->getNum() >= 1) {
        updateNumSprite(_currentTry);
    }
    if (_data->getNum() < 1) {
        hideSkipButton(_skipButton);
    }
}

void EquipRefineMissLayer::updateNumSprite(int number)
{
    if (_numSprite == nullptr || _data == nullptr) {
        return;
    }
    if (number < 1 || _data->getNum() < 1) {
        _numSprite->setVisible(false);
        return;
    }
    // If the picture cannot be set, the sprite keeps its earlier picture and visibility.
    if (BattleResultPicture::setPicture(_numSprite, numberPictureOf(number))) {
        _numSprite->setVisible(true);
    }
}

bool EquipRefineMissLayer::isLast(int number) const
{
    // With a count of 3, try 2 is not the last and try 3 is. Without data any number counts as the
    // last, which stops further tries.
    return _data == nullptr || number >= _data->getNum();
}

void EquipRefineMissLayer::skipStartSequence()
{
    engine::AnimationManager* manager = getAnimationManager();
    if (manager == nullptr || manager->getSequenceNamed("start") == nullptr) {
        return;
    }
    // Minus the sequence's own length moves its start back by that much: a "start" of 2 seconds
    // run with -2 is already at its end.
    manager->runAnimationsForSequenceNamedTweenDuration("start", -manager->getSequenceDuration("start"));
    updateNumSprite(_currentTry);
    // The finished flag is not set here; it waits for the "start" notice.
    _skipped = true;
}

void EquipRefineMissLayer::skip(engine::Ref*, engine::Control::EventType)
{
    if (_data != nullptr && _data->getIsSuccess() == 1) {
        if (_observer != nullptr) {
            // The swap takes this layer off the tree and may destroy it, so no member may be
            // touched after the call; the same holds in next().
            _observer->exchangeSuccessLayer(true);
        }
        return;
    }
    if (_data != nullptr) {
        // A failure skipped at try 2 of 5 jumps to 5. This has to come before skipStartSequence(),
        // which draws the number of the current try.
        _currentTry = _data->getNum();
    }
    skipStartSequence();
}

void EquipRefineMissLayer::next()
{
    if (_data == nullptr) {
        return;
    }
    // The first touch during a try only completes it; moving on takes another touch after the
    // notice.
    if (!_tryFinished) {
        skipStartSequence();
        return;
    }
    if (isLast()) {
        return;
    }
    // For a success with a count of 3, the touch after try 1 plays try 2 and the touch after try 2
    // swaps layers. A failure plays try 3 here too, and isLast() above then stops it.
    if (isLast(_currentTry + 1) && _data->getIsSuccess() == 1) {
        if (_observer != nullptr) {
            _observer->exchangeSuccessLayer(false);
        }
        return;
    }
    engine::AnimationManager* manager = getAnimationManager();
    // Checked before the counter and flags change, so a try that cannot be played is not counted.
    if (manager == nullptr) {
        return;
    }
    manager->runAnimationsForSequenceNamedTweenDuration("start", 0.0f);
    _skipped = false;
    // Lowered with the new run, so the next touch jumps this try to its end instead of starting
    // yet another.
    _tryFinished = false;
    ++_currentTry;
    if (_nextSprite != nullptr) {
        _nextSprite->setVisible(false);
    }
    updateNumSprite(_currentTry);
}

void EquipRefineMissLayer::completedAnimationSequenceNamed(const char* name, engine::Node* node)
{
    // An ancestor may take this layer off the tree while handling the notice; the reference keeps
    // it alive until the method returns.
    const engine::RefPtr<engine::Node> keep(this);
    const std::string sequence = name != nullptr ? name : "";
    if (sequence == "start") {
        _tryFinished = true;
        KWAudioEngine::sharedInstance()->stopEffect();
        // After the last try there is nothing left to skip.
        if (isLast()) {
            hideSkipButton(_skipButton);
        }
    } else if (sequence == "miss") {
        // Either the miss label or the next sprite is shown: at try 2 of 3 the sprite, at try 3
        // the label.
        const bool last = isLast();
        if (_missLabel != nullptr) {
            _missLabel->setVisible(last);
        }
        if (_nextSprite != nullptr) {
            _nextSprite->setVisible(!last);
        }
    }
    // The scene is asked again instead of testing _data, so the notice stops here once the running
    // scene no longer offers refine data.
    if (EquipRefineScene::runningData() != nullptr) {
        passToAncestor(this, name, node);
    }
}

void EquipRefineMissLayer::setEquipSprite(engine::Sprite* sprite)
{
    assignMember(_equipSprite, sprite);
}

void EquipRefineMissLayer::setNumSprite(engine::Sprite* sprite)
{
    assignMember(_numSprite, sprite);
}

void EquipRefineMissLayer::setNextSprite(engine::Sprite* sprite)
{
    assignMember(_nextSprite, sprite);
}

void EquipRefineMissLayer::setMissLabel(engine::Label* label)
{
    assignMember(_missLabel, label);
}

void EquipRefineMissLayer::setSkipButton(engine::ControlButton* button)
{
    assignMember(_skipButton, button);
}
