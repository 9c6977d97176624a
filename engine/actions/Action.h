#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time. The action manager starts an action on its target
// (startWithTarget), then calls step(dt) once per frame with the scheduler's (time-scaled) dt
// until isDone(), then stop(). The same calls can be made by hand to drive an action without a
// manager. Actions never read a clock: all their timing comes from the dt they are given.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    ~Action() override;

    // A new autoreleased action with the same configuration, not started.
    virtual Action* clone() const = 0;
    // The action that undoes this one, autoreleased; null (and a log line) when there is none.
    virtual Action* reverse() const;

    virtual void startWithTarget(Node* target);
    // Detaches from the target; the action can be started again afterwards.
    virtual void stop();
    virtual void step(float dt);
    // t is the progress, 0 at the start and 1 at the end (eased actions may pass outside 0..1).
    virtual void update(float t);
    virtual bool isDone() const;

    Node* getTarget() const { return _target; }
    void setTarget(Node* target) { _target = target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Action() = default;

    Node* _target = nullptr;
    Node* _originalTarget = nullptr;

private:
    int _tag = INVALID_TAG;
};

} // namespace engine
