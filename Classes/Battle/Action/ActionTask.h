#pragma once

#include "Battle/Action/ActionTaskProperty.h"

#include "engine/base/Ref.h"

// One timed task of an action, stepped by its action item: after its start it waits for the
// property's delay, plays, and finishes when its duration has passed or, without one, when what
// it played reports its end. A task whose property does not wait for the end never holds its item.
class ActionTask : public engine::Ref {
public:
    enum Status : int {
        STATUS_CONSTRUCTED = 0,
        STATUS_INITIALISED = 1,
        STATUS_SETUP = 2,
        STATUS_STARTED = 3,
        STATUS_WAITING = 4,
        STATUS_PLAYING = 5,
        STATUS_FINISHED = 6,
        STATUS_CLOSED = 7,
    };

    // A task of the kind for the property (autoreleased); the factory stored in properties.
    template <typename T> static ActionTask* create(ActionTaskProperty* property)
    {
        return engine::createWithInit<T>(property);
    }

    virtual bool init(ActionTaskProperty* property);
    virtual void setup() { _status = STATUS_SETUP; }
    virtual void start();
    virtual void update(const float& dt);
    virtual void play() {}
    virtual void finish() {}
    virtual void close() { _status = STATUS_CLOSED; }
    // Whether what the task played has ended; true for the base.
    virtual bool isFinishedAction() const { return true; }

    bool isStatus(Status status) const { return _status == status; }
    bool canUpdate() const;
    // Finished or closed, or a task that is not waited for.
    bool isFinished() const;
    ActionTaskProperty* getProperty() const { return _property.get(); }
    Status getStatus() const { return _status; }

private:
    Status _status = STATUS_CONSTRUCTED;
    engine::RefPtr<ActionTaskProperty> _property;
    float _waitingTime = 0.0f;
    float _playingTime = 0.0f;
};
