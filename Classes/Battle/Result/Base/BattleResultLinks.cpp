#include "Battle/Result/Base/BattleResultLinks.h"

#include "Connection/ServerSettings.h"
#include "Core/Url/KWUriParser.h"
#include "Core/Url/QOXURLTransition.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

constexpr const char* kTag = "BattleResultLinks";

// The native actions that only change the scene, and the battle. Everything else ("init",
// "handover", "relogin", "push1", "mail", "getparam", "reload_res", ...) touches the player's data,
// account or device and is never a result's to start.
constexpr std::array<std::string_view, 16> kResultPageActions = {
    "battle",  "top", "page",    "questresult", "pvpresult", "deepresult", "gacha", "story",
    "eventop", "op",  "pudding", "make",        "mix",       "breakt",     "evo",   "bm",
};
constexpr std::array<std::string_view, 1> kAutoStartActions = {"battle"};
// A direction plays what the player confirmed on a page and leads back to the pages: it never
// starts a battle nor shows the result of one that was not fought.
constexpr std::array<std::string_view, 12> kDirectionActions = {
    "top", "page", "gacha", "story", "eventop", "op", "pudding", "make", "mix", "breakt", "evo", "bm",
};

bool hasControlCharacter(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

// The part before the query, for log lines: the query may carry the player's keys.
std::string withoutQuery(const std::string& url)
{
    return url.substr(0, url.find_first_of("?#"));
}

} // namespace

bool BattleResultLinks::isAllowedAction(std::string_view word, Source source)
{
    if (source == Source::AutoStart) {
        return std::find(kAutoStartActions.begin(), kAutoStartActions.end(), word) != kAutoStartActions.end();
    }
    if (source == Source::Direction) {
        return std::find(kDirectionActions.begin(), kDirectionActions.end(), word) != kDirectionActions.end();
    }
    return std::find(kResultPageActions.begin(), kResultPageActions.end(), word) != kResultPageActions.end();
}

bool BattleResultLinks::isFollowable(const std::string& url, Source source)
{
    const QOXURLTransition::Route route = QOXURLTransition::routeOf(url);
    if (route.destination == QOXURLTransition::Destination::WebScene) {
        return true;
    }
    if (route.destination != QOXURLTransition::Destination::Native) {
        return false;
    }
    std::unique_ptr<KWUriParser> parser(KWUriParser::initializeByNew(url.c_str(), "", ""));
    return parser != nullptr && isAllowedAction(parser->host(), source);
}

bool BattleResultLinks::follow(const std::string& url, Source source)
{
    if (!isFollowable(url, source)) {
        engine::Log::warning(kTag, "refused a result link: '" + withoutQuery(url) + "'");
        return false;
    }
    QOXURLTransition* transition = QOXURLTransition::create();
    if (transition == nullptr) {
        return false;
    }
    transition->transition(url);
    return true;
}

std::optional<std::string> BattleResultLinks::serverPathOf(std::string_view text)
{
    // "//host/..." names another host, whatever the path part says after it.
    if (text.rfind("//", 0) == 0) {
        return std::nullopt;
    }
    if (!text.empty() && text.front() == '/') {
        text.remove_prefix(1);
    }
    const std::string_view pathPart = text.substr(0, text.find('?'));
    if (pathPart.empty() || hasControlCharacter(text) || pathPart.find_first_of("@\\") != std::string_view::npos ||
        pathPart.find("//") != std::string_view::npos || !ServerSettings::isSafeApiPath(text)) {
        return std::nullopt;
    }
    // The login blob goes only where the joined URL is the game server's own.
    const std::string url = ServerSettings::makeApiUrl(text);
    if (url.empty() || !ServerSettings::isGameServerUrl(url)) {
        return std::nullopt;
    }
    return std::string(text);
}
