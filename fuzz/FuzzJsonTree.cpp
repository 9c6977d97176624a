/*
 * Parses the input as JSON and, when a tree comes back, reads its nodes and tries both child
 * lookups on them.
 */
#include "engine/json/JsonParser.h"
#include "engine/platform/Log.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {
// Walks the whole tree so that every node the parser made is touched.
std::size_t walk(const engine::JsonNode* node, int depth)
{
    std::size_t count = 0;
    for (; node; node = node->next()) {
        count += 1 + node->text().size() + node->name().size();
        (void)node->getItem("a");
        (void)node->getItemAt(0);
        // Siblings are looped over and only children recurse, so stack use grows with nesting, not
        // list length; nodes at depth 10000 are read but not their children.
        if (depth < 10000) {
            count += walk(node->child(), depth + 1);
        }
    }
    return count;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static bool quiet = (engine::Log::setLevel(engine::LogLevel::Error), true);
    (void)quiet;
    auto root = engine::JsonParser::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (root) {
        walk(root.get(), 0);
    }
    return 0;
}
