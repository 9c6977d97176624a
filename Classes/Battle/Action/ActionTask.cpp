#include "Battle/Action/ActionTask.h"

bool ActionTask::init(ActionTaskProperty* property)
{
    if (property == nullptr) {
        return false;
    }
    _property = property;
    _status = STATUS_INITIALISED;
    return true;
}

void ActionTask::start()
{
    _waitingTime = 0.0f;
    _playingTime = 0.0f;
    _status = STATUS_STARTED;
}

bool ActionTask::canUpdate() const
{
    return _status == STATUS_STARTED || _status == STATUS_WAITING || _status == STATUS_PLAYING;
}

bool ActionTask::isFinished() const
{
    return _status == STATUS_FINISHED || _status == STATUS_CLOSED || !_property->getWaitFinish();
}

void ActionTask::update(const float& dt)
{
    if (!canUpdate()) {
        return;
    }
    const float delay = _property->getDelay();
    // The delay holds while the waited time has not passed it; a task of no delay plays at once.
    const bool delayHolds = delay > 0.0f && delay >= _waitingTime;
    if (_status != STATUS_WAITING && _status != STATUS_PLAYING && delayHolds) {
        _status = STATUS_WAITING;
    }
    if (_status != STATUS_PLAYING && !delayHolds) {
        _status = STATUS_PLAYING;
        play();
    }
    if (_status == STATUS_WAITING) {
        _waitingTime += dt;
        return;
    }
    _playingTime += dt;
    const float duration = _property->getDuration();
    const bool done = !_property->getWaitFinish() || (duration > 0.0f ? _playingTime >= duration : isFinishedAction());
    if (done) {
        _status = STATUS_FINISHED;
        finish();
    }
}
