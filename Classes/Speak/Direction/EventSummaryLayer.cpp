/*
 * Plays an event's opening as a chain of numbered layout timelines, one step per press, then a
 * closing timeline, and finally follows the script's result link. Control alternates between
 * presses and completion notices: a notice sets _nowLoopFlg to say that a step is over, and the
 * next press clears it and starts the following timeline. _lastFlg means that the next press
 * leaves, and _left keeps that from happening twice. The talks and the link depend on a running
 * EventSummaryScene; without one, nothing is started on entering and presses have no effect.
 */
#include "Speak/Direction/EventSummaryLayer.h"

#include "Battle/Result/Base/BattleResultLinks.h"
#include "Core/Layout/LayoutFileReader.h"
#include "Core/Layout/SelectorTable.h"
#include "Core/Scene/KWScene.h"
#include "Speak/Direction/EventSummaryData.h"
#include "Speak/Direction/EventSummaryLayerLoader.h"
#include "Speak/Direction/EventSummaryScene.h"

#include "engine/director/Director.h"
#include "engine/platform/Log.h"

#include <cstdio>

namespace {

constexpr const char* kTag = "EventSummaryLayer";

} // namespace

EventSummaryLayer::~EventSummaryLayer() = default;

std::string EventSummaryLayer::layoutFileOf(int eventId)
{
    char path[96];
    std::snprintf(path, sizeof path, kLayoutFileFormat, eventId);
    return path;
}

EventSummaryLayer* EventSummaryLayer::createFromCcbiWithEventId(int eventId)
{
    return createFromCcbiWithEventId(eventId, EventSummaryLayerLoader::create());
}

EventSummaryLayer* EventSummaryLayer::createFromCcbiWithEventId(int eventId, engine::NodeLoader* loader)
{
    const std::string file = layoutFileOf(eventId);
    auto* layer = LayoutFileReader::readAs<EventSummaryLayer>(file.c_str(), kLoaderName, loader, kTag,
                                                              "createFromCcbiWithEventId: no opening from ");
    if (layer == nullptr) {
        return nullptr;
    }
    layer->keepAnimationManager();
    return layer;
}

// ---- entering and leaving the stage -----------------------------------------------------------

void EventSummaryLayer::onEnter()
{
    if (EventSummaryScene::running() != nullptr) {
        // The index is not reset here, so entering again replays the talk the layer had reached.
        const std::string talk = std::to_string(_talkIndex);
        if (!runTimelineIfPresent(talk)) {
            // Nothing would ever end: the layer waits for the next step at once.
            engine::Log::warning(kTag, "the layout has no talk \"" + talk + "\"; waiting for the next step");
            _nowLoopFlg = true;
        }
    }
    takeKeys();
    // Also makes the layer its layout's delegate again: the exit let go of the notices.
    SpeakTimelineLayer::onEnter();
}

void EventSummaryLayer::onExit()
{
    releaseKeys();
    SpeakTimelineLayer::onExit();
}

void EventSummaryLayer::takeKeys()
{
    // Entering twice without an exit must not add the observer a second time.
    if (_keys) {
        return;
    }
    KWScene* scene = managedScene();
    if (scene == nullptr) {
        // The cast gives null when the running scene is of another kind; the layer then simply
        // gets no key events.
        scene = dynamic_cast<KWScene*>(engine::Director::getInstance()->getRunningScene());
    }
    KeyEventHandleLayer* keys = scene != nullptr ? scene->getHandleLayer() : nullptr;
    if (keys != nullptr) {
        keys->addObserver(this);
        _keys = keys;
    }
}

void EventSummaryLayer::releaseKeys()
{
    if (_keys) {
        // Removed from the handler remembered by takeKeys, not from a fresh lookup, since another
        // scene may be running by now.
        _keys->removeObserver(this);
        _keys.reset();
    }
}

// ---- bindings ---------------------------------------------------------------------------------

engine::MenuItemHandler EventSummaryLayer::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler EventSummaryLayer::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    // Only controls bound to the layer itself are resolved here.
    if (target != this) {
        return {};
    }
    return SelectorTable::controlWithEvent(
        this,
        {{"onPressToNext", &EventSummaryLayer::onPressToNext}, {"onPressToSkip", &EventSummaryLayer::onPressToSkip}},
        selectorName);
}

engine::CallFuncHandler EventSummaryLayer::onResolveCallFuncSelector(engine::Ref*, const std::string&)
{
    return {};
}

// ---- timelines --------------------------------------------------------------------------------

void EventSummaryLayer::completedAnimationSequenceNamed(const char* name, engine::Node* node)
{
    const std::string completed = name != nullptr ? name : "";
    // Notices from other nodes are ignored, and so is the end of the loop timeline, which plays
    // while the layer waits and is no step of its own. A null name counts as an ended step.
    if (node == this && completed != kLoopTimeline) {
        _nowLoopFlg = true;
        if (completed == kLastTimeline) {
            _lastFlg = true;
        }
    }
    SpeakTimelineLayer::completedAnimationSequenceNamed(name, node);
}

// A key click neither steps nor skips the opening.
void EventSummaryLayer::keyClick(int)
{
}

// ---- stepping ---------------------------------------------------------------------------------

void EventSummaryLayer::nextTalk()
{
    EventSummaryScene* scene = EventSummaryScene::running();
    if (scene == nullptr) {
        return;
    }
    // Tested before _nowLoopFlg because a skipped opening sets _lastFlg while its closing still
    // plays, and a press must be able to leave then.
    if (_lastFlg) {
        leave(scene);
        return;
    }
    // A press during a running timeline is dropped, not queued.
    if (!_nowLoopFlg) {
        return;
    }
    // Cleared before anything plays, so a notice that comes at once is not lost.
    _nowLoopFlg = false;
    ++_talkIndex;
    const std::string talk = std::to_string(_talkIndex);
    if (runTimelineIfPresent(talk)) {
        return;
    }
    // A missing timeline marks the end of the talks: if the layout stops at "5", the press after
    // it looks for "6" and plays the closing. The index also tells the endings apart, as a skip
    // leads to one below kFirstTalkIndex.
    if (_talkIndex >= kFirstTalkIndex) {
        playClosing(kLastTimeline);
    } else {
        // A skipped opening may leave before its closing has played.
        _lastFlg = true;
        playClosing(kLastSkipTimeline);
    }
}

void EventSummaryLayer::playClosing(const char* name)
{
    if (runTimelineIfPresent(name)) {
        return;
    }
    engine::Log::warning(kTag, std::string("the layout has no \"") + name + "\"; the opening ends here");
    // With no timeline there will be no completion notice, so the flags it would have set are set
    // here. The layer still waits for one more press before leaving.
    _nowLoopFlg = true;
    _lastFlg = true;
}

void EventSummaryLayer::leave(EventSummaryScene* scene)
{
    // The scene is being replaced already (or the alert is up): a second press changes nothing.
    if (_left) {
        return;
    }
    // Set before the link is followed and not cleared when that fails, so the alert is shown once
    // at most.
    _left = true;
    EventSummaryData* data = scene->getData();
    const std::string url = data != nullptr ? data->getResultUrl() : std::string();
    if (!BattleResultLinks::follow(url, BattleResultLinks::Source::ResultPage)) {
        scene->showContactAlert();
    }
}

void EventSummaryLayer::onPressToNext(engine::Ref*, engine::Control::EventType)
{
    nextTalk();
}

void EventSummaryLayer::onPressToSkip(engine::Ref*, engine::Control::EventType)
{
    // A skip counts only while the layer waits and no closing is due. Otherwise the press acts
    // like the next button: it is dropped during a talk, or leaves once _lastFlg is set.
    if (!_lastFlg && _nowLoopFlg) {
        // nextTalk adds one before it looks for a timeline, so this value itself is not played.
        _talkIndex = kSkipTalkIndex;
    }
    nextTalk();
}
