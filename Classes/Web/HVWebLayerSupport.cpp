/*
 * Helpers without state of their own that clear or renew battle data, turn a server reply into
 * JSON, and pass text through translation or lower-casing.
 */
#include "Web/HVWebLayerSupport.h"

#include "Battle/BattleDataManager.h"
#include "Battle/System.h"
#include "Connection/FormEncoding.h"
#include "Connection/PostData.h"
#include "Connection/ReplyErrorCode.h"
#include "Connection/ServerSettings.h"
#include "Core/Json/KWJSON.h"
#include "Core/Text/StringTranslator.h"
#include "Web/AccountSwitch.h"

#include "engine/base/Base64.h"
#include "engine/json/JsonNode.h"
#include "engine/network/HttpResponse.h"

#include <algorithm>
#include <cctype>

void HVWebLayerSupport::deleteAllBattleData()
{
    Battle::System* system = Battle::System::sharedSystem();
    if (system != nullptr && system->getDataManager() != nullptr) {
        system->getDataManager()->deleteAll();
    }
    // Runs even when there is no battle system, so the post data is emptied in either case.
    PostData::flushData();
}

BattleDataManager* HVWebLayerSupport::renewBattleData()
{
    // Must come before the system is fetched: the battle system is made anew here, and a pointer
    // taken earlier would belong to the old one.
    AccountSwitch::forgetBattles();
    Battle::System* system = Battle::System::sharedSystem();
    return system != nullptr ? system->getDataManager() : nullptr;
}

KWJSON* HVWebLayerSupport::decodeReply(const engine::HttpResponse* response)
{
    if (response == nullptr) {
        return nullptr;
    }
    std::optional<std::vector<unsigned char>> bytes = engine::Base64::decode(response->getResponseDataString());
    // An empty body is treated like bad Base64, so callers have one null to check.
    if (!bytes || bytes->empty()) {
        return nullptr;
    }
    return KWJSON::createWithJSONString(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

bool HVWebLayerSupport::hasErrorCode(const KWJSON* reply)
{
    return ReplyErrorCode::isReadable(reply);
}

std::string HVWebLayerSupport::translate(const char* key)
{
    return StringTranslator::sharedInstance()->getString(key);
}

std::string HVWebLayerSupport::lowerCase(std::string text)
{
    // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
    // from 0x80 up can be as plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
