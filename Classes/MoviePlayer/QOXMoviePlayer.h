#pragma once

#include "Connection/QOXHttpConnection.h"
#include "Core/Preview/Display.h"
#include "MoviePlayer/QOXMoviePlayerControlEventObserver.h"
#include "MoviePlayer/QOXMoviePlayerController.h"
#include "MoviePlayer/QOXMoviePlayerDataSource.h"

#include "engine/base/Ref.h"

#include <string>

class HttpConnector;
class KWJSON;

// The movie page (menu page 17, "movie_player"): once on stage it hides the scene's frame, lays
// the playback controls over itself and asks the server for the movie, a list of layout files it
// plays one preview each. When all have ended the controls show; replaying and leaving each ask
// first, with the texts of the same reply, and leaving opens the reply's exit URL in the web
// scene. The first reply is kept: a later one plays its list again.
class QOXMoviePlayer : public CCCB::Display, public QOXMoviePlayerControlEventObserver {
public:
    static constexpr int kPageId = 17;
    static constexpr const char* kApiPath = "moviej/playback";
    static constexpr const char* kRequestTag = "movie_player_parameter";
    static constexpr const char* kReplayDialogKey = "replay";
    static constexpr const char* kExitDialogKey = "exit";
    // Above the controls.
    static constexpr int kDialogZOrder = 100;

    ENGINE_CREATE_FUNC(QOXMoviePlayer)

    QOXMoviePlayer() = default;
    ~QOXMoviePlayer() override;

    // The frame hidden, the controls, then the request.
    void onEnterTransitionDidFinish() override;
    // The movie reply goes to setup; any other is left alone. True in every case.
    bool handleSuccess(HttpConnector* connector) override;
    // The display's answer; once every preview has ended the controls show.
    bool completedAllCcbi(QOXCCBPreview* preview, const std::string& lastTimelineName) override;

    void setRequestParamOfParameters(QOXHttpConnection::RequestParam& param) const;
    void setup(KWJSON* json);
    // Makes and keeps the data source of the reply, unless the page has one.
    void setupDataSource(KWJSON* json);
    // One preview per text of "paths" that is not the converter's marker; nothing for no source.
    void playback(QOXMoviePlayerDataSource* source);
    // The controls from their layout file, once, answering to this page.
    void setupController();

    void onConfirmReplay(QOXMoviePlayerController* controller) override;
    void onConfirmExit(QOXMoviePlayerController* controller) override;
    void onReplay(QOXMoviePlayerController* controller) override;
    // The web scene with the exit URL; nothing when the reply gave none (the marker counts as none).
    void onExit(QOXMoviePlayerController* controller) override;
    using CCCB::Display::onExit;

    QOXMoviePlayerDataSource* getDataSource() const { return _dataSource.get(); }
    QOXMoviePlayerController* getController() const { return _controller.get(); }

    std::string getDumpClassName() const override { return "QOXMoviePlayer"; }

private:
    engine::RefPtr<QOXMoviePlayerDataSource> _dataSource;
    engine::RefPtr<QOXMoviePlayerController> _controller;
};
