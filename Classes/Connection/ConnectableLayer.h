#pragma once

#include "Connection/HttpResponseHandler.h"
#include "Connection/QOXHttpConnection.h"
#include "Core/Scene/KWLayer.h"

#include "engine/base/Ref.h"

#include <string>
#include <vector>

class HttpConnector;
class KWJSON;
class KWScene;
class QOXHttpConnectionSubject;

namespace engine {
class Node;
}

// The base of every layer that talks to the game server. It owns one HttpConnector, polls it every
// 0.1 seconds while the layer is on stage and is its handler; the default handlers give the common
// reactions to the error_cd table (QOXHttpConnectionSubject::reactionForErrorCode): a retry alert,
// an alert back to the title, an alert to the store, the maintenance scene, the version page or
// the fatal page.
//
// A reply is handled only while the layer is on stage: one that arrives while it is off stage
// waits until it is back. A layer that is destroyed lets go of its request, so a reply after that
// reaches nobody; the buttons of its alerts still on screen then do nothing but close them.
class ConnectableLayer : public KWLayer, public HttpResponseHandler {
public:
    static constexpr float kPollInterval = 0.1f;
    static constexpr const char* kDecideSound = "sounds/web/se/dec.mp3";
    static constexpr const char* kFatalUrl = "err/fatal";
    static constexpr const char* kVersionPageUrl = "/err/ver";
    // The music a reply asks for when it names none.
    static constexpr int kDefaultBgmNumber = 2;
    // Button texts of the alerts (shown as they are, not translated).
    static constexpr const char* kRetryCaption = "Retry";
    static constexpr const char* kStoreCaption = "O K";
    static constexpr const char* kTitleCaption = "To Title";

    ENGINE_CREATE_FUNC(ConnectableLayer)

    ConnectableLayer();
    ~ConnectableLayer() override;

    // The layer's init, then the connector (false when either fails).
    bool init() override;
    // Starts polling and becomes the connector's handler.
    void onEnter() override;
    // Stops polling; the handler stays, so a reply that came meanwhile is handled on return.
    void onExit() override;

    // The decide sound, then the connector's subject's request once more.
    virtual void retryOnceFromNode(engine::Node* node);
    // Plays the music the reply names (playSetBgm); true.
    bool handleSuccess(HttpConnector* connector) override;
    // Follows the reply's "redirect" when it has one and then returns false when it led to another
    // screen (the busy indicator stays for the next page); true otherwise.
    bool handleNotifyTransfer(HttpConnector* connector) override;
    // handleErrorMin.
    bool handleError(HttpConnector* connector) override;
    // Runs "native://audio/N" at once for the reply's "bgm" number N (2 when it names none), when
    // the audio manager knows a file for N.
    virtual void playSetBgm(KWJSON* json);

    void updateConnector(float dt);
    void startConnectionByBothDirection(const QOXHttpConnection::RequestParam& param);
    void startConnectionByUniDirection(const QOXHttpConnection::RequestParam& param);

    // Follows the reply's "redirect" through the URL transition when it is not empty. True when
    // that leads to another screen (a game-server page or a native link); false when there is none
    // (also for a null reply) and when the redirect opened in the system browser or was refused.
    bool redirectIfThereParameter(KWJSON* json);
    // The common reaction to a failed subject, by the reply's error_cd: the version page for 1,
    // the fatal page for 300001 to 300003, the title alert for 999992 to 999994, 999997 and 999999,
    // the store alert for 999996, the maintenance scene for 999998, the retry alert for any other
    // code and for a missing reply. True. Public, so that pages with their own handleError can fall
    // back on it.
    bool handleErrorMin(HttpConnector* connector);
    // Follows "err/fatal" through the URL transition.
    void toFatal();

    // Alerts on the running scene with the subject's message. "Retry" resends the request
    // (retryOnceFromNode); "O K" calls the layer's scene's toStore; "To Title" its toTitle.
    void displayAlertForRetry(const std::string& message);
    void displayAlertToStore(const std::string& message);
    void displayAlertToTitle(const std::string& message);

    HttpConnector* getConnector() const { return _connector; }

protected:
    // The connector's subject; null without connector or subject.
    static QOXHttpConnectionSubject* subjectOf(HttpConnector* connector);
    // The scene the layer sits in; while it sits in none, the running scene (null when that is not
    // one of ours).
    KWScene* sceneOfLayer() const;

private:
    class AlertAnswer;

    void displayAlertWithAnswer(const std::string& message, const char* caption,
                                void (ConnectableLayer::*answer)(engine::Node*));
    void answerToStore(engine::Node* alert);
    void answerToTitle(engine::Node* alert);

    HttpConnector* _connector = nullptr;
    // The answers of the alerts this layer opened; each alert keeps its own, the layer forgets them
    // all when it goes.
    std::vector<engine::RefPtr<AlertAnswer>> _alertAnswers;
};
