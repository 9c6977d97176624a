#include "Core/Platform/KWLog.h"

#include "Core/Json/KWJSON.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/Log.h"

namespace {

#ifndef NDEBUG
constexpr const char* kTag = "KWLog";

// One line per value: scalars as their JSON text, containers opened on the title's line and
// closed on their own line.
void describe(const engine::Ref* object, const std::string& title, int depth, std::string& out)
{
    out += KWLog::getIndentString(depth);
    if (!title.empty()) {
        out += title + ": ";
    }
    if (auto* array = dynamic_cast<const engine::Array*>(object)) {
        out += "[\n";
        for (const engine::Ref* element : *array) {
            describe(element, "", depth + 1, out);
        }
        out += KWLog::getIndentString(depth) + "]\n";
        return;
    }
    if (auto* dictionary = dynamic_cast<const engine::Dictionary*>(object)) {
        out += "{\n";
        for (const auto& [key, value] : *dictionary) {
            describe(value, key, depth + 1, out);
        }
        out += KWLog::getIndentString(depth) + "}\n";
        return;
    }
    out += KWJSON::convertObjectToString(object) + "\n";
}
#endif

} // namespace

std::string KWLog::getIndentString(int depth)
{
    std::string indent;
    for (int i = 0; i < depth; ++i) {
        indent += "   ";
    }
    return indent;
}

void KWLog::outputObject(const engine::Ref* object, const char* title, int depth)
{
#ifdef NDEBUG
    (void)object;
    (void)title;
    (void)depth;
#else
    std::string text;
    describe(object, title ? title : "", depth, text);
    text.pop_back();
    engine::Log::debug(kTag, text);
#endif
}

void KWLog::outputJson(const KWJSON* json, int depth)
{
#ifdef NDEBUG
    (void)json;
    (void)depth;
#else
    if (!json) {
        engine::Log::debug(kTag, "(no document)");
        return;
    }
    // The converted tree holds autoreleased objects that live until the frame ends.
    outputObject(KWJSON::parseValue(json->getJsonData().get()), "json", depth);
#endif
}
