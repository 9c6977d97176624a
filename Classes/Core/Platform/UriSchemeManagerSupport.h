#pragma once

#include <string>

namespace quorel::plugin {

// The platform side's way into the launch-URI store: the app was opened through its URI scheme.
class UriSchemeManagerSupport {
public:
    // Keeps the URI in the shared UriSchemeManager under its host.
    static void setUriSchemeByUri(const std::string& uri);
};

} // namespace quorel::plugin
