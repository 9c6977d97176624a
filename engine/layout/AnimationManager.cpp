/*
 * Starting a timeline (startSequence) puts the playhead at its start, lists its events in time
 * order, writes or records the animated values and registers a per-frame update. From then on step
 * passes dt to advance, which moves the playhead, has applyTracks write the properties, has
 * fireEvents run the keyframes now reached and, at the end, calls complete to start the chained
 * timeline and report the finished one. Callbacks run in the middle of this and may start another
 * timeline or detach the manager. The code therefore compares _generation and checks _root after
 * they return, before it goes on with the old timeline.
 */
#include "engine/layout/AnimationManager.h"

#include "engine/base/TimeTolerance.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
constexpr const char* kTag = "AnimationManager";
} // namespace

AnimationManager* AnimationManager::getFromNode(const Node* rootNode)
{
    if (rootNode == nullptr) {
        return nullptr;
    }
    // Made once: tree dumps look every node up.
    static const std::string componentName(COMPONENT_NAME);
    // The cast also gives null when the component found under this name is of another class.
    return dynamic_cast<AnimationManager*>(rootNode->getComponent(componentName));
}

AnimationManager::AnimationManager(Node* rootNode, std::vector<AnimationSequence> sequences, int autoPlaySequenceId)
    : _root(rootNode), _sequences(std::move(sequences)), _autoPlaySequenceId(autoPlaySequenceId)
{
    // getFromNode looks the component up by this name, so without it the manager could not be
    // found.
    setName(COMPONENT_NAME);
}

AnimationManager::~AnimationManager()
{
    // The scheduled function captures a bare `this`, so it must be gone from the scheduler before
    // the object is.
    unschedule();
}

const AnimationSequence* AnimationManager::getSequenceNamed(const std::string& name) const
{
    const int index = indexOfName(name);
    return index < 0 ? nullptr : &_sequences[static_cast<std::size_t>(index)];
}

const AnimationSequence* AnimationManager::getSequenceById(int sequenceId) const
{
    const int index = indexOfId(sequenceId);
    return index < 0 ? nullptr : &_sequences[static_cast<std::size_t>(index)];
}

int AnimationManager::getSequenceId(const std::string& name) const
{
    const AnimationSequence* sequence = getSequenceNamed(name);
    return sequence ? sequence->getSequenceId() : AnimationSequence::NO_SEQUENCE;
}

float AnimationManager::getSequenceDuration(const std::string& name) const
{
    const AnimationSequence* sequence = getSequenceNamed(name);
    return sequence ? sequence->getDuration() : 0.0f;
}

void AnimationManager::runAnimationsForSequenceNamed(const std::string& name)
{
    runAnimationsForSequenceNamedTweenDuration(name, 0.0f);
}

void AnimationManager::runAnimationsForSequenceNamedTweenDuration(const std::string& name, float tweenDuration)
{
    const int index = indexOfName(name);
    if (index < 0) {
        Log::writef(LogLevel::Warning, kTag, "no timeline named \"%s\"", name.c_str());
        return;
    }
    startSequence(static_cast<std::size_t>(index), tweenDuration);
}

void AnimationManager::runAnimationsForSequenceIdTweenDuration(int sequenceId, float tweenDuration)
{
    const int index = indexOfId(sequenceId);
    if (index < 0) {
        Log::writef(LogLevel::Warning, kTag, "no timeline with id %d", sequenceId);
        return;
    }
    startSequence(static_cast<std::size_t>(index), tweenDuration);
}

std::string AnimationManager::getRunningSequenceName() const
{
    // _runningIndex keeps its old value after a timeline ends, so _running decides whether it
    // means anything.
    return _running ? _sequences[_runningIndex].getName() : std::string();
}

void AnimationManager::step(float dt)
{
    if (!_running || _root == nullptr || _scheduler == nullptr) {
        return;
    }
    // The update is registered with the manager as its target, not the root, so whether the root
    // is paused has to be asked here.
    if (!_root->isRunning() || _scheduler->isTargetPaused(_root)) {
        return;
    }
    // A callback or the delegate may drop the last reference to the root (and so to this
    // manager); both stay valid until the step has told everyone, and go afterwards.
    RefPtr<AnimationManager> keepAlive(this);
    RefPtr<Node> keepRoot(_root);
    advance(dt);
}

void AnimationManager::onRemove()
{
    // May run inside a callback fired by advance. Clearing _root and _running is what makes
    // fireEvents and advance stop when that callback returns. The sequences stay in place and lose
    // only their tracks, so references to them held further up the call stack remain valid.
    unschedule();
    _root = nullptr;
    _running = false;
    _tweenFrom.clear();
    _events.clear();
    for (AnimationSequence& sequence : _sequences) {
        sequence.clearTracks();
    }
}

// A linear search that gives the first match, or -1, which callers must test before casting to an
// unsigned index.
int AnimationManager::indexOfId(int sequenceId) const
{
    for (std::size_t i = 0; i < _sequences.size(); ++i) {
        if (_sequences[i].getSequenceId() == sequenceId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimationManager::indexOfName(const std::string& name) const
{
    for (std::size_t i = 0; i < _sequences.size(); ++i) {
        if (_sequences[i].getName() == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void AnimationManager::startSequence(std::size_t index, float tweenDuration)
{
    if (_root == nullptr) {
        Log::warning(kTag, "the timeline's document is gone");
        return;
    }
    // Raised even when the same timeline is restarted, so a step in progress can tell a restart
    // from no change. The first timeline gets 1, which leaves 0 free to mean "none" in complete.
    ++_generation;
    _running = true;
    _runningIndex = index;
    const AnimationSequence& sequence = _sequences[index];
    // A tween of 0.5 starts the playhead at -0.5. A tween of -2 on a 3 second timeline starts it
    // at 2, and one of -10 is capped at 3, the end.
    _start = std::min(-static_cast<double>(tweenDuration), static_cast<double>(sequence.getDuration()));
    _position = _start;
    _events = sequence.getEventsInTimeOrder();
    _nextEvent = 0;
    // Drops just the events strictly before the start: with a start of 2, one at 1.5 is skipped
    // and one at exactly 2 fires in the first step.
    while (_nextEvent < _events.size() && _events[_nextEvent].time < _start) {
        ++_nextEvent;
    }
    // When tweening, this gets one sample per track, discrete ones included, because applyTracks
    // pairs samples and tracks by index.
    _tweenFrom.clear();
    for (const AnimationTrack& track : sequence.getTracks()) {
        if (_start < 0.0) {
            // Moving values tween from where they are; switches take their start value at once.
            _tweenFrom.push_back(track.readCurrent());
            if (track.isDiscrete()) {
                track.apply(track.sampleAt(0.0f));
            }
        } else {
            track.apply(track.sampleAt(static_cast<float>(_start)));
        }
    }
    ensureScheduled();
}

void AnimationManager::advance(double dt)
{
    // One long step can finish several short chained timelines: with dt 0.1 and a 0.03 second
    // timeline chained to itself, three rounds complete and the fourth stops at 0.01. The limit
    // ends the step for very short cycles, and time still left then is dropped.
    for (int round = 0; round < kMaxCompletionsPerStep && _running; ++round) {
        const unsigned long long generation = _generation;
        const AnimationSequence& sequence = _sequences[_runningIndex];
        const double duration = sequence.getDuration();
        const double before = _position;
        _position += dt;
        const bool ended = TimeTolerance::reached(_position, duration);
        // Held at the duration on overshoot, so tracks and events are evaluated at the exact end.
        const double now = ended ? duration : _position;
        applyTracks(sequence, before, now);
        // Events at the very end fire before completion. If one of them starts another timeline,
        // this returns without calling complete, so the replaced timeline is not reported.
        if (!fireEvents(now, generation) || !ended) {
            return;
        }
        const double leftover = _position - duration;
        const unsigned long long chained = complete();
        // Only the chained timeline takes the rest of the step; one the delegate started begins
        // with the next step, as any timeline started from outside does.
        if (!_running || _root == nullptr || _generation != chained || leftover <= 0.0 ||
            _sequences[_runningIndex].getDuration() <= 0.0f) {
            // A chained timeline of zero length also waits for the next step. Otherwise a cycle of
            // such timelines would use up all the rounds at once.
            return;
        }
        // For example, dt 0.1 at 0.95 of a 1 second timeline leaves 0.05, and the chained timeline
        // advances by that in the next round.
        dt = leftover;
    }
}

void AnimationManager::applyTracks(const AnimationSequence& sequence, double before, double now)
{
    const std::vector<AnimationTrack>& tracks = sequence.getTracks();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const AnimationTrack& track = tracks[i];
        if (now < 0.0) {
            if (!track.isDiscrete() && i < _tweenFrom.size()) {
                // Runs from 0 at _start to 1 at time zero: with _start -0.5 and now -0.2 it is 0.3
                // / 0.5 = 0.6.
                const float progress = static_cast<float>((now - _start) / -_start);
                track.apply(track.mix(_tweenFrom[i], track.sampleAt(0.0f), progress));
            }
            continue;
        }
        // Values are written only while they move or when a keyframe is passed, so code that
        // sets a property between keyframes is not overruled on every frame.
        const float time = static_cast<float>(now);
        // The step that leaves the tween writes all tracks, so they land on the timeline's own
        // values. A keyframe exactly at `before` does not count as passed, because the previous
        // step or startSequence has already written it.
        if (before < 0.0 || track.hasKeyframeIn(static_cast<float>(before), time) || track.isChangingAt(time)) {
            track.apply(track.sampleAt(time));
        }
    }
}

bool AnimationManager::fireEvents(double now, unsigned long long generation)
{
    while (_nextEvent < _events.size() && TimeTolerance::reached(now, _events[_nextEvent].time)) {
        // Copied and counted before the handler runs, since a handler that starts a timeline
        // replaces _events and resets _nextEvent.
        const AnimationSequence::Event event = _events[_nextEvent++];
        const AnimationSequence& sequence = _sequences[_runningIndex];
        if (event.isSound) {
            SoundKeyframe sound = sequence.getSounds()[event.index];
            _root->getEventDispatcher()->dispatchCustomEvent(SOUND_EFFECT_EVENT, &sound);
        } else {
            CallFuncHandler handler = sequence.getCallbacks()[event.index].handler;
            if (handler) {
                handler(_root);
            }
        }
        // The remaining events belong to a timeline that was replaced or whose root is gone, so
        // none of them may fire.
        if (generation != _generation || _root == nullptr) {
            return false;
        }
    }
    return true;
}

unsigned long long AnimationManager::complete()
{
    const AnimationSequence& sequence = _sequences[_runningIndex];
    const std::string name = sequence.getName();
    const int chainedId = sequence.getChainedSequenceId();
    // Cleared before the chained start, which sets it again. With no chained timeline, the
    // delegate and callback find nothing running.
    _running = false;
    _lastCompletedName = name;

    unsigned long long chained = 0;
    // An id that matches no timeline gives -1 as well, and playback then ends without a warning.
    const int chainedIndex = chainedId == AnimationSequence::NO_SEQUENCE ? -1 : indexOfId(chainedId);
    if (chainedIndex >= 0) {
        startSequence(static_cast<std::size_t>(chainedIndex), 0.0f);
        // Taken before the delegate and callback run, so advance can tell the chained timeline
        // from one they start.
        chained = _generation;
    }
    if (AnimationManagerDelegate* delegate = _delegate) {
        delegate->completedAnimationSequenceNamed(name.c_str());
    }
    if (_completedCallback) {
        // Called through a copy, because the callback may set or remove the completion callback,
        // which would destroy the function while it runs.
        CompletedCallback callback = _completedCallback;
        callback(name);
    }
    return chained;
}

void AnimationManager::ensureScheduled()
{
    // The update stays registered between timelines, with step returning early, so a later start
    // finds it in place.
    if (_scheduled || _root == nullptr) {
        return;
    }
    _scheduler = _root->getScheduler();
    _scheduler->scheduleUpdate([this](float dt) { step(dt); }, this, 0, false, this);
    _scheduled = true;
}

void AnimationManager::unschedule()
{
    // Can run twice, from onRemove and then the destructor; the second call finds nothing to
    // remove.
    if (_scheduled && _scheduler) {
        _scheduler->unscheduleUpdate(this);
    }
    _scheduled = false;
    _scheduler.reset();
}

} // namespace engine
