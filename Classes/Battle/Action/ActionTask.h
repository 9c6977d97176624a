#pragma once

#include "Battle/Action/ActionTaskProperty.h"
#include "Battle/Action/IActionTask.h"

#include "engine/base/Ref.h"

#include <string>

// One timed task of an action, stepped by its action item: after its start it waits for the
// property's delay, plays, and finishes when its duration has passed or, without one, when what
// it played reports its end. A task whose property does not wait for the end never holds its item.
class ActionTask : public engine::Ref, public IActionTask::Observer {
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
    void onSetup(IActionTask::Subject* subject) override;
    void onStart(IActionTask::Subject* subject) override;
    // Steps with the frame time the subject keeps.
    void onUpdate(IActionTask::Subject* subject) override;
    void onFinish(IActionTask::Subject* subject) override;
    void onClose(IActionTask::Subject* subject) override;
    virtual void setup() { _status = STATUS_SETUP; }
    virtual void start();
    virtual void update(const float& dt);
    virtual void play() {}
    virtual void finish() {}
    virtual void close() { _status = STATUS_CLOSED; }
    // Whether what the task played has ended; true for the base.
    virtual bool isFinishedAction() const { return true; }

    bool isStatus(Status status) const { return _status == status; }
    // Started, waiting or playing.
    bool canUpdate() const;
    // Finished or closed, or a task that is not waited for.
    bool isFinished() const;
    ActionTaskProperty* getProperty() const { return _property.get(); }
    Status getStatus() const { return _status; }
    // "key, name, waiting(w/delay), playing(p/duration), waitFinish=true|false".
    std::string getProcessLog() const;

protected:
    // For a kind that cannot play (a node or an effect missing): it ends in the frame it plays.
    void markUnplayable() { _unplayable = true; }
    // The node of the role when it is of the kind the task plays on; else null, logged under the
    // tag, and the task is marked unplayable.
    template <typename T> T* requireNode(const char* role, const char* tag, const char* what)
    {
        auto* node = dynamic_cast<T*>(_property->getNode(role));
        if (node == nullptr) {
            logMissingNode(tag, what);
            markUnplayable();
        }
        return node;
    }

private:
    void logMissingNode(const char* tag, const char* what) const;

    Status _status = STATUS_CONSTRUCTED;
    engine::RefPtr<ActionTaskProperty> _property;
    float _waitingTime = 0.0f;
    float _playingTime = 0.0f;
    bool _unplayable = false;
};
