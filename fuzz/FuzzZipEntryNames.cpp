// Archives arrive from the network: whatever the bytes, listing and reading every entry must end
// in a clean failure or a clean read, through libzip and through the unpacker's own directory
// reader and inflater.
#include "engine/archive/ZipDirectory.h"
#include "engine/archive/ZipEntryInflater.h"
#include "engine/archive/ZipReader.h"
#include "engine/platform/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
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
            (void)reader.entryName(i);
            if (reader.openEntry(i)) {
                while (reader.readEntry(buffer, sizeof(buffer)) > 0) {
                }
                (void)reader.closeEntry();
            }
        }
    }
    int archive = open(path, O_RDONLY | O_CLOEXEC);
    engine::ZipDirectory directory;
    if (archive >= 0 && directory.read(archive)) {
        engine::ZipEntryInflater inflater;
        std::size_t entries = 0;
        for (const engine::ZipDirectory::Entry& entry : directory.entries()) {
            if (++entries > 64) {
                break;
            }
            // Declared sizes may be huge: the sink stops an entry after 1 MiB.
            std::size_t taken = 0;
            (void)inflater.inflate(archive, directory.directoryOffset(), entry,
                                   [&taken](const unsigned char*, std::size_t count) {
                                       taken += count;
                                       return taken <= (std::size_t(1) << 20);
                                   });
        }
    }
    if (archive >= 0) {
        close(archive);
    }
    unlink(path);
    return 0;
}
