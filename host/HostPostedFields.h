#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace host {

// A request's form fields as the server received them, in order.
using ReceivedFields = std::vector<std::pair<std::string, std::string>>;
// The same as the game wrote them before sending; a field without a value did not decode.
using PostedFields = std::vector<std::pair<std::string, std::optional<std::string>>>;

// The fields named in `encoded` decoded from the Base64 they were sent as, the others as they came.
// An encoded field that is no Base64 gets no value, so that no expected text matches it: a value
// sent without its encoding is a fault of the sender, not a match.
PostedFields decodePostedFields(const ReceivedFields& received, const std::vector<std::string>& encoded);

} // namespace host
