#pragma once

#include <string>
#include <string_view>

class BattleDataManager;
class KWJSON;

namespace engine {
class HttpResponse;
}

// Small pieces of the web layer's work that need none of its state.
class HVWebLayerSupport {
public:
    // Every battle file goes and "post.plist" is emptied: the server has the battle's result, or
    // the battle is given up.
    static void deleteAllBattleData();
    // Every battle file goes and the battle system with its managers is made anew, so the next
    // battle starts from nothing of the old one. The new data manager, or null when none could be made.
    static BattleDataManager* renewBattleData();

    // The reply's body, Base64-decoded and read as JSON; null when there is none, it is not Base64
    // or not JSON.
    static KWJSON* decodeReply(const engine::HttpResponse* response);
    // True when the document is a non-empty object holding "error_cd".
    static bool hasErrorCode(const KWJSON* reply);

    // The localised text of the message key.
    static std::string translate(const char* key);
    static std::string lowerCase(std::string text);
};
