/*
 * Keeps a plain list of observers and turns an event number into one callback on each of them. The
 * frame time travels through the subject itself, because the callbacks receive nothing but the
 * subject.
 */
#include "Battle/Action/IActionTask.h"

#include <algorithm>

void IActionTask::Subject::addObserver(Observer* observer)
{
    // No check for duplicates: an observer added twice is told twice, and one removal leaves the
    // other entry.
    _observers.push_back(observer);
}

void IActionTask::Subject::removeObserver(Observer* observer)
{
    auto found = std::find(_observers.begin(), _observers.end(), observer);
    if (found != _observers.end()) {
        _observers.erase(found);
    }
}

void IActionTask::Subject::notifyEvent(int event)
{
    using Handler = void (Observer::*)(Subject*);
    Handler handler = nullptr;
    switch (event) {
    case EVENT_SETUP:
        handler = &Observer::onSetup;
        break;
    case EVENT_START:
        handler = &Observer::onStart;
        break;
    case EVENT_UPDATE:
        handler = &Observer::onUpdate;
        break;
    case EVENT_FINISH:
        handler = &Observer::onFinish;
        break;
    case EVENT_CLOSE:
        handler = &Observer::onClose;
        break;
    default:
        return;
    }
    // By index: an observer may leave the list while it is told, and a copy would cost every frame.
    for (std::size_t i = 0; i < _observers.size(); ++i) {
        Observer* observer = _observers[i];
        // Null entries are accepted by addObserver, so they are passed over here.
        if (observer != nullptr) {
            (observer->*handler)(this);
        }
    }
}

void IActionTask::Subject::notifyUpdate(float dt)
{
    // Stored before the event goes out, so that handlers read this frame's time and not the last
    // one's.
    _deltaTime = dt;
    notifyEvent(EVENT_UPDATE);
}
