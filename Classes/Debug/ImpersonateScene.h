#pragma once

#include "Core/Scene/KWScene.h"

#include "engine/ui/Control.h"

#include <string>

class KWJSON;

namespace engine {
class HttpClient;
class HttpResponse;
class Ref;
} // namespace engine

// The impersonation tool (scene 45): asks the game server to log this device in as another
// player and, on a complete success, puts that player's login on the device as a hand-over does.
// The server alone decides whom the device becomes. The login and the reply never reach a log
// line; the user-id label is the one place the id shows.
class ImpersonateScene : public KWScene {
public:
    static constexpr const char* kRequestPath = "devj/impersonate/";
    static constexpr int kUserIdTag = 1;
    static constexpr const char* kFailedText = "通信に失敗しました...";
    static constexpr const char* kSucceededText = "なりすましに成功しました！";

    ~ImpersonateScene() override;

    bool init() override;
    // Builds the screen (once) and shows the stored user id.
    void onEnter() override;

    // Shows the busy indicator and sends the request.
    void touchUpExecButton(engine::Ref* sender, engine::Control::EventType event);
    // Back to the debug menu.
    void touchUpBackButton(engine::Ref* sender, engine::Control::EventType event);

    // Dismisses the busy indicator, then reads the reply; every failure ends in a toast and leaves
    // the stored login as it was.
    void onHttpRequestCompleted(engine::HttpClient* client, const engine::HttpResponse* response);
    // Stores the login the reply hands over, drops the battles and shows the new id; a reply
    // missing any part of the login only shows the failure toast.
    void handleSuccess(const KWJSON& json, const std::string& replyText);
    // A toast that slides in from the right, stays a moment and slides out to the left.
    void alertMessage(const std::string& text);
    // The tag-1 label shows the stored "userId" and hops in place.
    void updateUserID();

    // The toast's text for a refused reply's "error_cd".
    static std::string messageForErrorCode(int code);

    std::string getDumpClassName() const override { return "ImpersonateScene"; }

private:
    void buildScreen();
};
