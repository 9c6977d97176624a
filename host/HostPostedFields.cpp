/*
 * Gives one output field for each received one, so order and repeated names are kept.
 */
#include "HostPostedFields.h"

#include "engine/base/Base64.h"

#include <algorithm>

namespace host {

PostedFields decodePostedFields(const ReceivedFields& received, const std::vector<std::string>& encoded)
{
    PostedFields fields;
    fields.reserve(received.size());
    for (const auto& [name, value] : received) {
        if (std::find(encoded.begin(), encoded.end(), name) == encoded.end()) {
            fields.emplace_back(name, value);
            continue;
        }
        std::optional<std::vector<unsigned char>> bytes = engine::Base64::decode(value);
        // A decode to zero bytes still counts as a value, an empty string; only a failed decode
        // leaves the field without one.
        fields.emplace_back(name, bytes ? std::optional<std::string>(std::in_place, bytes->begin(), bytes->end())
                                        : std::nullopt);
    }
    return fields;
}

} // namespace host
