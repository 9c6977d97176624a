/*
 * Connects the page's frame loop, request results and retry alert to the task runner. Each frame
 * steps the runner and then looks at its state: a task waiting for a retry opens one alert, and a
 * completed list stops the runner and shows the finish screen. Two flags keep these reactions from
 * repeating on every frame.
 */
#include "Resource/Update/UpdateLayer.h"

#include "Core/Audio/AudioManager.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Text/StringTranslator.h"
#include "Core/Trace/PlayerTrace.h"
#include "Download/Download.h"
#include "Resource/Update/DownloadTask.h"
#include "Resource/Update/UpdateList.h"
#include "Resource/Update/UpdateProgressLayer.h"
#include "Resource/Update/Updater.h"

#include "engine/network/HttpClient.h"

namespace Resource {

// The runner keeps a plain pointer to the list. The list is declared first in the class, so it is
// built before the runner and destroyed after it.
UpdateLayer::UpdateLayer() : _list(std::make_unique<UpdateList>()), _updater(std::make_unique<Updater>(_list.get()))
{
}

UpdateLayer::~UpdateLayer() = default;

bool UpdateLayer::init()
{
    if (!QOXPageLayer::init()) {
        return false;
    }
    _updater->setConnector(getConnector());
    return true;
}

void UpdateLayer::onEnter()
{
    QOXPageLayer::onEnter();
    const std::string music = AudioManager::sharedManager()->getFilenameWithMappingNo(1);
    if (!music.empty()) {
        KWAudioEngine::sharedInstance()->setBgmChangeFilePath(music);
        KWAudioEngine::sharedInstance()->playSetBgm();
    }
    engine::HttpClient* client = engine::HttpClient::getInstance();
    _savedReadTimeout = client->getTimeoutForRead();
    // The client is shared, so the value found is kept for onExit; the longer limit is set before
    // the runner starts and sends requests.
    client->setTimeoutForRead(kReadTimeoutSeconds);
    _updater->start();
}

void UpdateLayer::onExit()
{
    QOXPageLayer::onExit();
    engine::HttpClient::getInstance()->setTimeoutForRead(_savedReadTimeout);
}

void UpdateLayer::update(float)
{
    if (_updater->isRunning()) {
        _updater->update();
    }
    // Checked after the step, so a failure in this frame is reported in the same frame.
    if (_updater->needsRetry() && !_taskRetryAsked) {
        _taskRetryAsked = true;
        traceDownloadFailure();
        displayAlertForRetry(StringTranslator::sharedInstance()->getString("ConnectionError_Retry"));
    }
    if (_updater->isCompleted() && !_finished) {
        _finished = true;
        _updater->stop();
        finish();
    }
}

bool UpdateLayer::handleSuccess(HttpConnector* connector)
{
    return _updater->onConnectionSuccess(connector);
}

bool UpdateLayer::handleError(HttpConnector* connector)
{
    // An error the runner does not take gets the page's standard handling; the caller receives
    // true in both cases.
    if (!_updater->onConnectionError(connector)) {
        QOXPageLayer::handleError(connector);
    }
    return true;
}

void UpdateLayer::retryOnceFromNode(engine::Node* node)
{
    if (!_updater->needsRetry()) {
        QOXPageLayer::retryOnceFromNode(node);
        return;
    }
    KWAudioEngine::sharedInstance()->playEffect(kDecideSound);
    // Cleared before the work restarts, so that another failure can open a new alert.
    _taskRetryAsked = false;
    _updater->retry();
}

void UpdateLayer::traceDownloadFailure() const
{
    auto* task = dynamic_cast<DownloadTask*>(_list->getTaskOrNull());
    Download* downloader = task != nullptr ? task->getDownloader() : nullptr;
    // Other tasks, and a downloader that has not given up, leave no trace line.
    if (downloader != nullptr && downloader->hasGivenUp()) {
        PlayerTrace::downloadFailed(downloader->getFailedArchive(), downloader->getFailureReason(), {kRetryCaption});
    }
}

void UpdateLayer::setupProgressLayer()
{
    UpdateProgressLayer* layer = UpdateProgressLayer::createFromCcbi();
    if (layer == nullptr) {
        return;
    }
    // Handed over before addChild, because entering the scene makes the layer build its task
    // pictures from this progress.
    layer->setProgress(_updater->getProgress());
    addChild(layer);
    _progressLayer = layer;
}

void UpdateLayer::finish()
{
    if (_progressLayer) {
        _progressLayer->displayFinished();
    }
}

} // namespace Resource
