#pragma once

#include "Web/NativeSchemeHandler.h"

#include "engine/base/Ref.h"

#include <string>

// Follows a URL out of a native screen. A "native://" link runs its native action with this object
// as the action's host. A page of the game server opens in the web scene (scene 4): a path relative
// to the server root as it stands, an absolute URL of the game-server host (ServerSettings) as its
// path under the root. Any other http or https URL opens in the system browser, never in the web
// scene, so a foreign page cannot be shown as the game's or reach the login blob. Every other
// scheme ("file:", "javascript:", "data:", "intent:", ...) is refused with a log line.
class QOXURLTransition : public engine::Ref, public NativeSchemeHandler {
public:
    static constexpr const char* kDecideSound = "sounds/web/se/dec.mp3";
    static constexpr const char* kNativePagePrefix = "native://page/";

    // Where a URL leads under that rule.
    enum class Destination {
        None,     // the empty URL
        Native,   // a "native://" link
        WebScene, // a game-server page: `target` is its access URL
        Browser,  // a foreign http or https page: `target` is the URL
        Refused,  // any other scheme
    };
    struct Route {
        Destination destination = Destination::None;
        std::string target;
    };

    ENGINE_CREATE_FUNC(QOXURLTransition)

    QOXURLTransition() = default;
    ~QOXURLTransition() override = default;

    // The rule above, without following the URL. The access URL of a relative path is the path as
    // the URI parser keeps it (the escapes of "{", "}" and a double quote turned back).
    static Route routeOf(const std::string& url);
    // Whether the URL is absolute with the scheme http or https (in any case).
    static bool isWebUrl(const std::string& url);

    void nativeExecuteBefore(NativeSchemeAction* action) override;
    // After the "battle" action, while a scene runs: sends the battle-start request through a
    // BattleStartConnectionLayer, whose reply opens the battle.
    void nativeExecuteAfter(NativeSchemeAction* action) override;
    // Always succeeds.
    virtual bool init();

    // Follows the URL by routeOf. A native link plays the decide sound first; the empty URL and a
    // refused one change nothing.
    void transition(const std::string& url);

    // "native://page/" + the page key of the menu page + "/"; a page id without a key gives
    // "native://page//".
    static std::string getUrlToTransitionToNativePage(int pageId);
};
