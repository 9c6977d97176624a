/*
 * Runs the movie page from its request to its exit. The end of the transition starts the request,
 * the matching reply fills the data source once, and the listed previews play until
 * completedAllCcbi brings up the controls. The controller reports choices back here: a confirm
 * call gets a dialog that the controller builds and the page shows, and a yes in it returns as
 * onReplay or onExit.
 */
#include "MoviePlayer/QOXMoviePlayer.h"

#include "Connection/HttpConnector.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Core/Scene/SceneDef.h"
#include "Core/Scene/SceneManager.h"
#include "MoviePlayer/MoviePlayerJsonConverter/PlayBack.h"
#include "MoviePlayer/QOXMoviePlayerController.h"
#include "MoviePlayer/QOXMoviePlayerDataSource.h"
#include "QOX/Common/QOXInfoDialog.h"
#include "Web/WebScene.h"

#include "engine/base/Array.h"
#include "engine/base/ValueObjects.h"

#include <vector>

QOXMoviePlayer::~QOXMoviePlayer()
{
    // The controller holds a plain pointer to this page and, being reference counted, may outlive
    // it. An observer set by someone else in the meantime is left in place.
    if (_controller && _controller->getObserver() == this) {
        _controller->setObserver(nullptr);
    }
}

void QOXMoviePlayer::onEnterTransitionDidFinish()
{
    Display::onEnterTransitionDidFinish();
    hideSceneFrame();
    // Comes before the request, so that the controls exist by the time the previews of a reply
    // have ended.
    setupController();
    QOXHttpConnection::RequestParam param;
    setRequestParamOfParameters(param);
    startConnectionByBothDirection(param);
}

void QOXMoviePlayer::setRequestParamOfParameters(QOXHttpConnection::RequestParam& param) const
{
    param.path = kApiPath;
    param.tag = kRequestTag;
}

bool QOXMoviePlayer::handleSuccess(HttpConnector* connector)
{
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    if (subject != nullptr && subject->getRequestParam().tag == kRequestTag) {
        setup(subject->getJson());
    }
    return true;
}

void QOXMoviePlayer::setup(KWJSON* json)
{
    setupDataSource(json);
    playback(_dataSource.get());
}

void QOXMoviePlayer::setupDataSource(KWJSON* json)
{
    if (_dataSource) {
        return;
    }
    QOXMoviePlayerDataSource* source = QOXMoviePlayerDataSource::create();
    if (source == nullptr) {
        return;
    }
    // Filled before it is stored, so _dataSource never holds a source that setup has not run on.
    source->setup(json);
    _dataSource = source;
}

void QOXMoviePlayer::playback(QOXMoviePlayerDataSource* source)
{
    engine::Array* listed = source != nullptr ? source->getFilePaths() : nullptr;
    if (listed == nullptr) {
        return;
    }
    playbackOnPreview(listedPaths(listed));
}

void QOXMoviePlayer::setupController()
{
    if (_controller) {
        return;
    }
    QOXMoviePlayerController* controller = QOXMoviePlayerController::createFromCcbi();
    if (controller == nullptr) {
        return;
    }
    controller->setObserver(this);
    addChild(controller);
    _controller = controller;
}

bool QOXMoviePlayer::completedAllCcbi(QOXCCBPreview* preview, const std::string& lastTimelineName)
{
    // The display decides whether all have ended; while it answers false the controls are left
    // alone.
    const bool all = Display::completedAllCcbi(preview, lastTimelineName);
    if (all && _controller) {
        _controller->changeVisible(true);
    }
    return all;
}

void QOXMoviePlayer::onConfirmReplay(QOXMoviePlayerController* controller)
{
    if (controller == nullptr || !_dataSource) {
        return;
    }
    // Null when the reply lacks one of this dialog's texts: then no dialog comes up and the movie
    // stays as it was.
    if (QOXInfoDialog* dialog =
            controller->createReplayConfirmationDialog(_dataSource->getDialogItem(kReplayDialogKey))) {
        addChild(dialog, kDialogZOrder);
    }
}

void QOXMoviePlayer::onConfirmExit(QOXMoviePlayerController* controller)
{
    if (controller == nullptr || !_dataSource) {
        return;
    }
    if (QOXInfoDialog* dialog = controller->createExitConfirmationDialog(_dataSource->getDialogItem(kExitDialogKey))) {
        addChild(dialog, kDialogZOrder);
    }
}

void QOXMoviePlayer::onReplay(QOXMoviePlayerController* controller)
{
    if (controller != nullptr) {
        controller->reset();
    }
    // The kept source supplies the list, so a replay sends no new request; without a source
    // playback does nothing.
    playback(_dataSource.get());
}

void QOXMoviePlayer::onExit(QOXMoviePlayerController* controller)
{
    if (!_dataSource) {
        return;
    }
    const std::string url = _dataSource->getURLOfExited();
    auto* converter = MoviePlayerJsonConverter::PlayBack::create();
    // A reply without "url_exited" holds the converter's marker: there is nowhere to go.
    if (url.empty() || converter == nullptr || converter->isDefault(url.c_str())) {
        return;
    }
    // The exit is chosen while paused: the change of scene runs on the scheduler, which must not
    // stand still for it.
    if (controller != nullptr) {
        controller->reset();
    }
    // The address is handed over in a static member, so it is set before the web scene is asked
    // for.
    WebScene::_accessUrl = url;
    SceneManager::sharedManager()->replace(scene_def::SCENE_WEB);
}
