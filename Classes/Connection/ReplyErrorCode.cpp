/*
 * Reads error_cd in two steps shared by stateOf and of: errorCodeItem finds the item, or null when
 * there is none, and isCode decides whether it is a whole number that fits an int.
 */
#include "Connection/ReplyErrorCode.h"

#include "Core/Json/KWJSON.h"

#include "engine/json/JsonNode.h"

#include <climits>
#include <cmath>

namespace {

const engine::JsonNode* errorCodeItem(const KWJSON* reply)
{
    if (reply == nullptr || reply->getDataSize() == 0) {
        return nullptr;
    }
    const KWJSON::Node& root = reply->getJsonData();
    if (!root || root->kind() != engine::JsonNode::Kind::Object) {
        return nullptr;
    }
    return root->getItem("error_cd");
}

bool isCode(const engine::JsonNode& item)
{
    if (item.kind() != engine::JsonNode::Kind::Number) {
        return false;
    }
    const double value = item.doubleValue();
    // 100002.0 passes and 0.5 fails the first test; NaN fails it as well, being unequal to itself,
    // and an infinity fails the range.
    return std::trunc(value) == value && value >= INT_MIN && value <= INT_MAX;
}

} // namespace

ReplyErrorCode::State ReplyErrorCode::stateOf(const KWJSON* reply)
{
    const engine::JsonNode* item = errorCodeItem(reply);
    if (item == nullptr) {
        return State::Missing;
    }
    return isCode(*item) ? State::Code : State::Unreadable;
}

int ReplyErrorCode::of(const KWJSON* reply, int missing)
{
    const engine::JsonNode* item = errorCodeItem(reply);
    if (item == nullptr) {
        return missing;
    }
    // The check has to precede the cast, since converting a double outside the int range is
    // undefined.
    return isCode(*item) ? static_cast<int>(item->doubleValue()) : kUnreadable;
}
