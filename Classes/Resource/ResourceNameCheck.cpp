/*
 * Filters relative resource names ahead of the engine's file lookup: resolve() looks up only names
 * that isSafeName() accepts and answers the rest with an empty string.
 */
#include "Resource/ResourceNameCheck.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* kTag = "ResourceNameCheck";

bool hasParentSegment(const std::string& name)
{
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) {
            end = name.size();
        }
        // Whole segments are compared, so "a/../b" is refused while "a..b/c" passes.
        if (name.compare(start, end - start, "..") == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

} // namespace

bool ResourceNameCheck::isSafeName(const std::string& name)
{
    if (name.empty() || name.front() == '/') {
        return false;
    }
    for (char c : name) {
        // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and be
        // refused as control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || byte < 0x20 || byte == 0x7f) {
            return false;
        }
    }
    return !hasParentSegment(name);
}

std::string ResourceNameCheck::resolve(const std::string& name)
{
    if (!isSafeName(name)) {
        // The name itself is not logged: it is outside input and may hold control characters.
        engine::Log::warning(kTag, "refused an unsafe resource name");
        return "";
    }
    return engine::FileUtils::getInstance()->fullPathForFilename(name);
}
