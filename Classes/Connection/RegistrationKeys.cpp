/*
 * Checks the type of each account key in a parsed reply and stops at the first one that is neither
 * text nor number.
 */
#include "Connection/RegistrationKeys.h"

#include "Core/Json/KWJSON.h"

#include "engine/json/JsonNode.h"
#include "engine/platform/Log.h"

#include <string>

bool RegistrationKeys::areWellTyped(const KWJSON& reply)
{
    const KWJSON::Node& root = reply.getJsonData();
    if (!root || root->kind() != engine::JsonNode::Kind::Object) {
        return false;
    }
    for (const char* name : kNames) {
        const engine::JsonNode* item = root->getItem(name);
        // Null here means the key is absent; a JSON null is a present item with its own kind and
        // is refused below.
        if (item == nullptr) {
            continue;
        }
        const engine::JsonNode::Kind kind = item->kind();
        if (kind != engine::JsonNode::Kind::String && kind != engine::JsonNode::Kind::Number) {
            engine::Log::warning("RegistrationKeys",
                                 std::string("refused the reply: \"") + name + "\" is neither a text nor a number");
            return false;
        }
    }
    return true;
}
