#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// The scheme and host of an absolute URL, as libcurl's URL parser reads them; nothing when the text
// is not an absolute URL. The transfer code checks schemes and names hosts in log lines through it,
// so what is refused and what is logged agree with what libcurl would reach.
std::optional<std::pair<std::string, std::string>> urlSchemeAndHost(const std::string& url);

} // namespace engine
