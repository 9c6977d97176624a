#pragma once

#include <string>

namespace engine {
class Ref;
}

class KWJSON;

// The library's debug dump of engine objects and JSON documents. Release builds (NDEBUG) write
// nothing; other builds write one debug line per dump through the platform log. Dumps may hold
// server data, so nothing but debugging code calls them.
class KWLog {
public:
    // Three spaces per level of depth; the empty text for 0 or less.
    static std::string getIndentString(int depth);

    static void outputObject(const engine::Ref* object, const char* title, int depth);
    static void outputJson(const KWJSON* json, int depth);
};
