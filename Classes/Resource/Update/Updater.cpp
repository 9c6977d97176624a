/*
 * Drives the list's tasks through start, run and finish, with _running as the only record of which
 * one is active. Connection results and retries go to that same task, and each finished task
 * advances both the list and the progress count.
 */
#include "Resource/Update/Updater.h"

#include "Resource/Update/IUpdateTask.h"
#include "Resource/Update/UpdateList.h"

namespace Resource {

Updater::Updater(UpdateList* list)
    : _list(list), _progress(std::make_unique<UpdateProgress>(list != nullptr ? list->getCount() : 0))
{
}

Updater::~Updater() = default;

void Updater::start()
{
    doNext();
}

void Updater::update()
{
    // A true answer from run means the task goes on; false ends it in this frame.
    if (_running == nullptr || _running->run(this)) {
        return;
    }
    doneCurrent();
    doNext();
}

void Updater::stop()
{
    // The task is dropped without its finish, and neither the list nor the progress moves on.
    _running = nullptr;
}

bool Updater::isCompleted() const
{
    return _list == nullptr || (_list->isCompleted() && _running == nullptr);
}

bool Updater::onConnectionSuccess(HttpConnector* connector)
{
    return _running == nullptr || _running->onConnectionSuccess(this, connector);
}

bool Updater::onConnectionError(HttpConnector* connector)
{
    return _running == nullptr || _running->onConnectionError(this, connector);
}

bool Updater::needsRetry() const
{
    return _running != nullptr && _running->needsRetry();
}

void Updater::retry()
{
    if (needsRetry()) {
        _running->retry(this);
    }
}

void Updater::doNext()
{
    _running = _list != nullptr ? _list->getTaskOrNull() : nullptr;
    if (_running != nullptr) {
        _running->start(this);
    }
}

void Updater::doneCurrent()
{
    _running->finish(this);
    _running = nullptr;
    // The list must move on before doNext asks it for a task, or the finished one could be started
    // again.
    _list->doneCurrent();
    _progress->countTaskDone();
}

} // namespace Resource
