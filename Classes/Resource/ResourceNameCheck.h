#pragma once

#include <string>

// Resource names that come from outside the app (a server document naming a picture) are looked up
// only as plain relative names, so they can never reach a file outside the search paths. Refused:
// an empty name, an absolute one, a backslash, a ".." segment and any control character (which
// also covers an embedded NUL). Resolution then goes through the search paths only.
class ResourceNameCheck {
public:
    // True when the name may be looked up.
    static bool isSafeName(const std::string& name);
    // The full path of the file the name resolves to inside the search paths; "" for a refused
    // name (with a log line) or a name found nowhere.
    static std::string resolve(const std::string& name);
};
