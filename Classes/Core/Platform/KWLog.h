#pragma once

#include <string>

namespace engine {
class Array;
class Dictionary;
class Ref;
} // namespace engine

class KWJSON;

// The library's debug dumps of engine objects and JSON documents. Dumps may hold server data and
// login blobs, so this system writes none of them: the output operations are kept for their
// callers and do nothing. Only the indentation helper does work.
class KWLog {
public:
    // Three spaces per level of depth; the empty text for 0 or less.
    static std::string getIndentString(int depth);

    // Each writes nothing.
    static void outputObject(const engine::Ref* object, const char* title, int depth);
    static void outputArray(const engine::Array* array, int depth);
    static void outputDictionary(const engine::Dictionary* dictionary, int depth);
    static void outputJson(const KWJSON* json, int depth);
};
