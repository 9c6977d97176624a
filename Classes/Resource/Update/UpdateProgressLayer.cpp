/*
 * Shows the update's progress by polling: every frame it copies the text and numbers of a progress
 * object it does not own into the labels and the gauge. The layout loader binds the nodes through
 * onAssignMember and the finish button through onResolveControlSelector before the layer enters
 * the scene. Tips change on entry and on each touch. When the owner calls displayFinished, the
 * finish timeline plays, and the button's confirmation enters the game.
 */
#include "Resource/Update/UpdateProgressLayer.h"

#include "Resource/Update/GameEntry.h"
#include "Resource/Update/UpdateProgress.h"
#include "Resource/Update/UpdateProgressLayerLoader.h"

#include "engine/actions/EaseSineInOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <cstdio>

namespace Resource {

namespace {

constexpr const char* kTag = "UpdateProgressLayer";

} // namespace

UpdateProgressLayer* UpdateProgressLayer::createFromCcbi()
{
    CCBCustomLayer* root =
        CCBCustomLayer::createFromCcbi(kLayoutFile, kLoaderName, UpdateProgressLayerLoader::create());
    // The root is an UpdateProgressLayer only if the layout and its loader produced one; a null
    // root or another class fails the cast and ends in the log line.
    auto* layer = dynamic_cast<UpdateProgressLayer*>(root);
    if (layer == nullptr) {
        engine::Log::warning(kTag, std::string("no progress screen from ") + kLayoutFile);
        return nullptr;
    }
    if (engine::AnimationManager* manager = layer->getCCBAnimationManager()) {
        manager->setDelegate(layer);
    }
    return layer;
}

UpdateProgressLayer::~UpdateProgressLayer() = default;

bool UpdateProgressLayer::init()
{
    if (!CCBCustomLayer::init()) {
        return false;
    }
    initTipsData();
    return true;
}

void UpdateProgressLayer::initTipsData()
{
    _tips = std::make_unique<TipsData>();
}

void UpdateProgressLayer::onEnter()
{
    CCBCustomLayer::onEnter();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        changeTips();
        // Returning true claims the touch for this listener; the new tip is already set when the
        // touch begins.
        return true;
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    changeTips();
    startTipsCharacterFloat();
    // Needs the bar from the layout, whose full rectangle is read here before the first update
    // draws a rate.
    _gauge.start();
    addTaskProgress();
    scheduleUpdate();
}

void UpdateProgressLayer::onExit()
{
    unscheduleUpdate();
    // Takes away the touch listener that onEnter added, so entering again does not leave two of
    // them changing the tip.
    getEventDispatcher()->removeEventListenersForTarget(this);
    CCBCustomLayer::onExit();
}

void UpdateProgressLayer::changeTips()
{
    if (_tipsText) {
        // Without tips the label is emptied, so the layout's placeholder text does not stay
        // visible.
        _tipsText->setString(_tips ? _tips->choiceRandom() : "");
    }
}

void UpdateProgressLayer::startTipsCharacterFloat()
{
    if (!_tipsCharacter) {
        return;
    }
    // The two moves are equal and opposite, so each round ends where it began and the endless
    // repeat does not drift.
    _tipsCharacter->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::EaseSineInOut::create(engine::MoveBy::create(kFloatSeconds, engine::Vec2(0.0f, kFloatHeight))),
        engine::EaseSineInOut::create(engine::MoveBy::create(kFloatSeconds, engine::Vec2(0.0f, -kFloatHeight))))));
}

void UpdateProgressLayer::addTaskProgress()
{
    if (!_taskProgressNode) {
        return;
    }
    // On a second entry the earlier pictures are taken out first, so only one set hangs under the
    // node.
    if (_taskProgress) {
        _taskProgress->removeFromParent();
    }
    // Built from the progress at this moment, so setProgress has to be called before the layer
    // enters.
    _taskProgress = UpdateTaskProgress::create(_progress);
    if (!_taskProgress) {
        return;
    }
    // Takes the size of the layout's node, so the layout decides how much room the pictures get.
    _taskProgress->setContentSize(_taskProgressNode->getContentSize());
    _taskProgressNode->addChild(_taskProgress.get());
}

void UpdateProgressLayer::update(float)
{
    // Until a progress is set, the labels and the gauge keep what they show.
    if (_progress == nullptr) {
        return;
    }
    const float rate = _progress->computeRate();
    if (_progressName) {
        _progressName->setString(_progress->getText());
    }
    // The bar and percentage use the limited rate, while the count shows the raw numbers: 130 of
    // 120 reads 100.0% beside 130/120.
    _gauge.show(rate, percentText(rate), countText(_progress->getCurrent(), _progress->getMaximum()));
}

void UpdateProgressLayer::displayFinished()
{
    playTimeline("finish");
}

void UpdateProgressLayer::onFinishConfirmed()
{
    // The button may be pressed again while the scene changes: one change only.
    if (_confirmed) {
        return;
    }
    // Set before the scene change is requested, so a second press returns above.
    _confirmed = true;
    GameEntry::enter(false);
}

std::string UpdateProgressLayer::percentText(float rate)
{
    char text[32];
    // One decimal place: a rate of 0.256 gives 25.6%. The percent sign is passed as an argument,
    // so it is not read as a format character.
    std::snprintf(text, sizeof text, "%.1f%s", rate * 100.0f, "%");
    return text;
}

std::string UpdateProgressLayer::countText(int current, int maximum)
{
    return std::to_string(current) + "/" + std::to_string(maximum);
}

engine::MenuItemHandler UpdateProgressLayer::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    // The layout's menu items get an empty handler; the finish button is resolved as a control
    // below.
    return {};
}

engine::ControlHandler UpdateProgressLayer::onResolveControlSelector(engine::Ref* target,
                                                                     const std::string& selectorName)
{
    // Only the finish button's selector aimed at this layer is answered; others get an empty
    // handler.
    if (target != this || selectorName != "onPressButtonToFinishOk") {
        return {};
    }
    // The handler captures the layer itself, so it must not be called after the layer is gone.
    return [this](engine::Ref*, int) { onFinishConfirmed(); };
}

bool UpdateProgressLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // Members meant for another target are refused, so they cannot overwrite this layer's nodes.
    if (target != this) {
        return false;
    }
    if (memberName == "_ccbProgressName") {
        return ProgressGauge::bind(_progressName, node, memberName);
    }
    if (memberName == "_ccbTipsText") {
        return ProgressGauge::bind(_tipsText, node, memberName);
    }
    if (memberName == "_ccbTipsChara") {
        return ProgressGauge::bind(_tipsCharacter, node, memberName);
    }
    if (memberName == "_ccbUnitNode") {
        return ProgressGauge::bind(_unitNode, node, memberName);
    }
    if (memberName == "_ccbTaskProgress") {
        return ProgressGauge::bind(_taskProgressNode, node, memberName);
    }
    // Names that are not the layer's own go to the gauge, which returns false for those it does
    // not know either.
    return _gauge.assign(memberName, node);
}

void UpdateProgressLayer::completedAnimationSequenceNamed(const char*)
{
}

} // namespace Resource
