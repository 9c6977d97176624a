/*
 * Checks on arbitrary bytes that encoding and decoding undo each other, and aborts on a mismatch
 * so that the run stops at that input.
 */
#include "engine/base/Base64.h"
#include "engine/platform/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static bool quiet = (engine::Log::setLevel(engine::LogLevel::Error), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto decoded = engine::Base64::decode(text);
    // Whatever decodes must encode back to something that decodes to the same bytes.
    if (decoded) {
        auto again = engine::Base64::decode(engine::Base64::encode(decoded->data(), decoded->size()));
        // Bytes are compared, not texts, so an input that encode() would spell differently still
        // passes.
        if (!again || *again != *decoded) {
            std::abort();
        }
    }
    auto encoded = engine::Base64::encode(text);
    auto back = engine::Base64::decode(encoded);
    if (!back || std::string_view(reinterpret_cast<const char*>(back->data()), back->size()) != text) {
        std::abort();
    }
    return 0;
}
