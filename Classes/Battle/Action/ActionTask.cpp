/*
 * Forwards the subject's events to the task's own methods and keeps its clock. start resets both
 * times, and update then moves the status from started, through waiting if there is a delay, to
 * playing and finished. play is called once on entering the playing state, and finish once when
 * update finds the task done. A forced finish reaches finish directly, without passing through
 * update.
 */
#include "Battle/Action/ActionTask.h"

#include "engine/platform/Log.h"

#include <cstdio>

bool ActionTask::init(ActionTaskProperty* property)
{
    if (property == nullptr) {
        return false;
    }
    _property = property;
    _status = STATUS_INITIALISED;
    return true;
}

void ActionTask::onSetup(IActionTask::Subject* /*subject*/)
{
    setup();
}

void ActionTask::onStart(IActionTask::Subject* /*subject*/)
{
    start();
}

void ActionTask::onUpdate(IActionTask::Subject* subject)
{
    if (subject != nullptr) {
        update(subject->getDeltaTime());
    }
}

void ActionTask::onFinish(IActionTask::Subject* /*subject*/)
{
    finish();
}

void ActionTask::onClose(IActionTask::Subject* /*subject*/)
{
    close();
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
    // A task that is not waited for reports finished even before it starts, so it never holds up
    // its batch.
    return _status == STATUS_FINISHED || _status == STATUS_CLOSED || !_property->getWaitFinish();
}

void ActionTask::update(const float& dt)
{
    if (!canUpdate()) {
        return;
    }
    // With a delay of 0.5 and frames of 0.25, three updates gather 0.25, 0.5 and 0.75, and the
    // fourth plays.
    const float delay = _property->getDelay();
    // The delay holds until the gathered frame time has passed it strictly, and the task plays in
    // the update after that; a task of no delay plays in its first update.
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
    // The frame that starts the playing already counts in full.
    _playingTime += dt;
    const float duration = _property->getDuration();
    bool done = true;
    if (_property->getWaitFinish() && !_unplayable) {
        // A positive duration decides by the clock alone; otherwise the action itself is asked.
        done = duration > 0.0f ? _playingTime >= duration : isFinishedAction();
    }
    if (done) {
        // Set before finish is called, so that the task already counts as finished in there.
        _status = STATUS_FINISHED;
        finish();
    }
}

std::string ActionTask::getProcessLog() const
{
    const char* format = "%s, %s, waiting(%.2f/%.2f), playing(%.2f/%.2f), waitFinish=%s";
    const auto write = [&](char* out, std::size_t size) {
        return std::snprintf(out, size, format, _property->getKey().c_str(), _property->getName().c_str(),
                             static_cast<double>(_waitingTime), static_cast<double>(_property->getDelay()),
                             static_cast<double>(_playingTime), static_cast<double>(_property->getDuration()),
                             _property->getWaitFinish() ? "true" : "false");
    };
    // The first pass only measures. The length leaves out the closing zero, hence the extra
    // character, which is cut off again afterwards.
    const int length = write(nullptr, 0);
    if (length <= 0) {
        return std::string();
    }
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    write(text.data(), text.size());
    text.resize(static_cast<std::size_t>(length));
    return text;
}

void ActionTask::logMissingNode(const char* tag, const char* what) const
{
    engine::Log::writef(engine::LogLevel::Error, tag, "no %s for \"%s\" (%s)", what, _property->getKey().c_str(),
                        _property->getName().c_str());
}
