#pragma once

#include "engine/base/Ref.h"
#include "engine/director/Scheduler.h"
#include "engine/layout/AnimationManagerDelegate.h"
#include "engine/layout/AnimationSequence.h"
#include "engine/layout/AnimationTrack.h"
#include "engine/scene/Component.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;

// Plays the timelines of one layout document. The reader makes one for the root node of every
// document it reads (nested files included) and attaches it to that root as a component, so the
// manager lives exactly as long as the root keeps it; getFromNode finds it again.
//
// Playing. Running a timeline sets every property it animates to its value at the start (a
// property some other timeline of the file animates but this one does not goes back to its value
// in the file), then advances by the scheduler's dt on every frame in which the root node is on
// the stage and not paused. A tween duration above zero first moves the animated properties from
// where they are to the timeline's start values in that many seconds; a negative one starts the
// timeline that many seconds in, skipping the callbacks and sounds before that point, so a tween
// of minus the duration ends the timeline on the next step. Callback and sound keyframes fire, in
// time order, in the step that reaches them (within TimeTolerance, as every time here); a sound
// raises the custom event "PlayCCBSoundEffect" with the SoundKeyframe as user data.
//
// Ending. When a timeline reaches its duration its end values are set and it becomes the last
// completed one; then its chained timeline (if the file has one of that id) starts with the time
// left over from the step, then the delegate and then the completion callback are told its name.
// So the delegate sees the chained timeline already running, and whatever it runs itself replaces
// it. Running another timeline before the end replaces the running one without reporting it.
class AnimationManager : public Component {
public:
    static constexpr const char* COMPONENT_NAME = "LayoutAnimationManager";
    static constexpr const char* SOUND_EFFECT_EVENT = "PlayCCBSoundEffect";

    using CompletedCallback = std::function<void(const std::string& sequenceName)>;

    // The manager attached to a document root by the reader, or null.
    static AnimationManager* getFromNode(const Node* rootNode);

    // Made by the layout reader; the sequences must have unique names and ids.
    AnimationManager(Node* rootNode, std::vector<AnimationSequence> sequences, int autoPlaySequenceId);
    ~AnimationManager() override;

    // Null once the root has gone.
    Node* getRootNode() const { return _root; }

    // In the order of the file.
    const std::vector<AnimationSequence>& getSequences() const { return _sequences; }
    // Null when the file has no timeline of that name (or id).
    const AnimationSequence* getSequenceNamed(const std::string& name) const;
    const AnimationSequence* getSequenceById(int sequenceId) const;
    // NO_SEQUENCE when unknown.
    int getSequenceId(const std::string& name) const;
    // 0 when unknown.
    float getSequenceDuration(const std::string& name) const;
    // The timeline the reader started when it read the file; NO_SEQUENCE for none.
    int getAutoPlaySequenceId() const { return _autoPlaySequenceId; }

    // An unknown name or id changes nothing and logs one warning.
    void runAnimationsForSequenceNamed(const std::string& name);
    void runAnimationsForSequenceNamedTweenDuration(const std::string& name, float tweenDuration);
    void runAnimationsForSequenceIdTweenDuration(int sequenceId, float tweenDuration);

    // Empty when no timeline is running.
    std::string getRunningSequenceName() const;
    // Empty until a timeline has completed.
    const std::string& getLastCompletedSequenceName() const { return _lastCompletedName; }

    // Not retained; the delegate clears itself when it goes.
    void setDelegate(AnimationManagerDelegate* delegate) { _delegate = delegate; }
    AnimationManagerDelegate* getDelegate() const { return _delegate; }
    // Called after the delegate for every completed timeline; an empty function removes it.
    void setAnimationCompletedCallback(CompletedCallback callback) { _completedCallback = std::move(callback); }

    // One step of the running timeline. The manager schedules this itself on the root node's
    // scheduler; it does nothing while the root is off the stage or paused. The root and the
    // manager stay alive until the step returns, even when a callback or the delegate lets go
    // of them.
    void step(float dt);

    // The root is going (or the component was taken off it): stop, and let go of every node.
    void onRemove() override;

private:
    static constexpr int kMaxCompletionsPerStep = 64;

    int indexOfId(int sequenceId) const;
    int indexOfName(const std::string& name) const;
    void startSequence(std::size_t index, float tweenDuration);
    void advance(double dt);
    void applyTracks(const AnimationSequence& sequence, double before, double now);
    // False when an event started another timeline or the root went away.
    bool fireEvents(double now, unsigned long long generation);
    // The generation of the chained timeline it started, 0 when none.
    unsigned long long complete();
    void ensureScheduled();
    void unschedule();

    Node* _root = nullptr;
    std::vector<AnimationSequence> _sequences;
    int _autoPlaySequenceId = AnimationSequence::NO_SEQUENCE;

    bool _running = false;
    std::size_t _runningIndex = 0;
    // Counts the timelines started, so a step notices when a callback started another one.
    unsigned long long _generation = 0;
    // Playhead in seconds of the running timeline; negative while a tween runs.
    double _position = 0.0;
    double _start = 0.0;
    std::vector<AnimationTrack::Sample> _tweenFrom;
    std::vector<AnimationSequence::Event> _events;
    std::size_t _nextEvent = 0;
    std::string _lastCompletedName;

    AnimationManagerDelegate* _delegate = nullptr;
    CompletedCallback _completedCallback;

    RefPtr<Scheduler> _scheduler;
    bool _scheduled = false;
};

} // namespace engine
