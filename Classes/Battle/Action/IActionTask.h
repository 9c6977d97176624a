#pragma once

#include "engine/base/Ref.h"

#include <vector>

// The pair through which an action item tells its tasks of set-up, start, each frame's time,
// finish and close: the item holds the subject, each task is one of its observers.
class IActionTask {
public:
    class Subject;

    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void onSetup(Subject* subject) = 0;
        virtual void onStart(Subject* subject) = 0;
        virtual void onUpdate(Subject* subject) = 0;
        virtual void onFinish(Subject* subject) = 0;
        virtual void onClose(Subject* subject) = 0;
    };

    enum Event : int {
        EVENT_SETUP = 1,
        EVENT_START = 2,
        EVENT_UPDATE = 3,
        EVENT_FINISH = 4,
        EVENT_CLOSE = 5,
    };

    class Subject : public engine::Ref {
    public:
        ENGINE_CREATE_FUNC(Subject)

        virtual bool init() { return true; }
        // Observers are not retained: the item that owns this subject also owns its tasks.
        void addObserver(Observer* observer);
        // Removes the first entry equal to the observer.
        void removeObserver(Observer* observer);
        // Tells every observer, in the order they were added; values other than 1 to 5 do nothing.
        void notifyEvent(int event);
        // Keeps the frame time for the observers to read, then sends the update.
        void notifyUpdate(float dt);
        float getDeltaTime() const { return _deltaTime; }
        std::size_t getObserverCount() const { return _observers.size(); }

    private:
        std::vector<Observer*> _observers;
        float _deltaTime = 0.0f;
    };
};
