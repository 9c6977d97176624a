// Archives arrive from the network: whatever the bytes, listing and reading every entry must end
// in a clean failure or a clean read.
#include "engine/archive/ZipReader.h"
#include "engine/platform/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static bool quiet = (engine::Log::setLevel(engine::LogLevel::Error), true);
    (void)quiet;
    char path[] = "/tmp/duskhollow-fuzz-zip-XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0) {
        return 0;
    }
    std::size_t written = 0;
    while (written < size) {
        ssize_t n = write(fd, data + written, size - written);
        if (n <= 0) {
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    close(fd);

    engine::ZipReader reader;
    if (reader.open(path)) {
        char buffer[engine::ZipReader::kChunkSize];
        for (int i = 0; i < reader.entryCount() && i < 64; ++i) {
            auto name = reader.entryName(i);
            if (name && name->size() > engine::ZipReader::kMaxNameBytes) {
                std::abort();
            }
            if (reader.openEntry(i)) {
                while (reader.readEntry(buffer, sizeof(buffer)) > 0) {
                }
                (void)reader.closeEntry();
            }
        }
    }
    unlink(path);
    return 0;
}
