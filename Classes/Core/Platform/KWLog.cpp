#include "Core/Platform/KWLog.h"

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
    (void)object;
    (void)title;
    (void)depth;
}

void KWLog::outputArray(const engine::Array* array, int depth)
{
    (void)array;
    (void)depth;
}

void KWLog::outputDictionary(const engine::Dictionary* dictionary, int depth)
{
    (void)dictionary;
    (void)depth;
}

void KWLog::outputJson(const KWJSON* json, int depth)
{
    (void)json;
    (void)depth;
}
