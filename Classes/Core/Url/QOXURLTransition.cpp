#include "Core/Url/QOXURLTransition.h"

#include "Connection/BattleStartConnectionLayer.h"
#include "Connection/ServerSettings.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Url/KWUriParser.h"
#include "QOX/PageMenu/QOXPageCreator.h"
#include "Web/NativeScheme.h"
#include "Web/NativeSchemeAction.h"
#include "Web/NativeSchemeActionBattle.h"
#include "Web/WebScene.h"

#include "engine/director/Director.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string_view>

namespace {

constexpr const char* kTag = "QOXURLTransition";
constexpr std::string_view kNativeScheme = "native";

bool isSchemeCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
}

// The scheme as a browser reads it: a letter, then letters, digits, "+", "-" or ".", up to a ":"
// that comes before any "/", "?" or "#". Nothing for a relative reference ("quest/list?t=1:2").
std::optional<std::string> schemeOf(std::string_view url)
{
    std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 ||
        url.substr(0, colon).find_first_of("/?#") != std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view scheme = url.substr(0, colon);
    if (std::isalpha(static_cast<unsigned char>(scheme.front())) == 0 ||
        !std::all_of(scheme.begin(), scheme.end(), isSchemeCharacter)) {
        return std::nullopt;
    }
    return std::string(scheme);
}

// "http" or "https", in any case.
bool isWebScheme(std::string_view scheme)
{
    auto equalsIgnoringCase = [scheme](std::string_view word) {
        return scheme.size() == word.size() && std::equal(word.begin(), word.end(), scheme.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    return equalsIgnoringCase("http") || equalsIgnoringCase("https");
}

} // namespace

bool QOXURLTransition::init()
{
    return true;
}

QOXURLTransition::Route QOXURLTransition::routeOf(const std::string& url)
{
    if (url.empty()) {
        return {};
    }
    std::optional<std::string> scheme = schemeOf(url);
    const bool web = scheme && isWebScheme(*scheme);
    if (scheme && !web && *scheme != kNativeScheme) {
        return {Destination::Refused, std::string()};
    }
    if (web && !ServerSettings::isGameServerUrl(url)) {
        return {Destination::Browser, url};
    }
    // Links and server paths are read as the URI parser keeps them.
    std::unique_ptr<KWUriParser> parser(KWUriParser::initializeByNew(url.c_str(), "", ""));
    std::string parsed = parser != nullptr ? parser->uri() : url;
    if (!scheme) {
        return {Destination::WebScene, parsed};
    }
    if (*scheme == kNativeScheme) {
        return {Destination::Native, parsed};
    }
    std::string path = ServerSettings::pathOnGameServer(parsed);
    // The server's host, outside the root's folder: not a page of the game, and not the player's
    // to leave the game for either.
    if (path.empty()) {
        return {Destination::Refused, std::string()};
    }
    return {Destination::WebScene, path};
}

bool QOXURLTransition::isWebUrl(const std::string& url)
{
    std::optional<std::string> scheme = schemeOf(url);
    return scheme && isWebScheme(*scheme);
}

void QOXURLTransition::transition(const std::string& url)
{
    Route route = routeOf(url);
    switch (route.destination) {
    case Destination::None:
        return;
    case Destination::Refused: {
        // The URL itself may carry what a log must not hold; its scheme tells enough.
        std::string scheme = schemeOf(url).value_or("");
        engine::Log::warning(kTag, isWebScheme(scheme)
                                       ? std::string("refused a URL of the game-server host outside the server root")
                                       : "refused to follow a URL of the scheme \"" + scheme +
                                             "\": only game-server pages, native links and web pages are followed");
        return;
    }
    case Destination::Browser:
        quorel::plugin::PlatformSupport::browser(route.target);
        return;
    case Destination::WebScene:
        WebScene::_accessUrl = route.target;
        SceneManager::sharedManager()->replace(scene_def::SCENE_WEB);
        return;
    case Destination::Native:
        break;
    }
    KWAudioEngine::sharedInstance()->playEffect(kDecideSound);
    NativeScheme* scheme = NativeScheme::createWithUri(route.target);
    if (scheme == nullptr) {
        return;
    }
    // The hooks may let go of this object; it stays alive until the run is over.
    engine::RefPtr<QOXURLTransition> keep(this);
    scheme->setDelegate(this);
    scheme->execute();
    scheme->setDelegate(nullptr);
}

void QOXURLTransition::nativeExecuteBefore(NativeSchemeAction*)
{
}

void QOXURLTransition::nativeExecuteAfter(NativeSchemeAction* action)
{
    if (action == nullptr || action->isCompare(NativeSchemeActionBattle::kName)) {
        return;
    }
    if (engine::Director::getInstance()->getRunningScene() == nullptr) {
        return;
    }
    if (BattleStartConnectionLayer* layer = BattleStartConnectionLayer::create()) {
        layer->startConnection();
    }
}

std::string QOXURLTransition::getUrlToTransitionToNativePage(int pageId)
{
    return std::string(kNativePagePrefix) + QOXPageCreator::getPageKey(pageId) + "/";
}
