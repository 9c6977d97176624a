#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The central directory of a zip archive, read from the stored bytes themselves: every entry's
// name exactly as stored (whole, zero bytes included), its sizes, method, CRC and where its local
// header is. Both the classic end record and the 64-bit one (archives with more than 65,535
// entries, or sizes and offsets past 4 GiB, or writers that always use it) are read, and the 64-bit
// extra field of each entry replaces the sizes and offset it stands for.
//
// It reads only: nothing is decompressed or checked beyond the directory's own structure. A file
// without an end record, a directory that runs past the file or past its end record, or an entry
// record that is cut short fails with the reason.
class ZipDirectory {
public:
    struct Entry {
        std::string name; // the stored bytes, as they are
        std::uint16_t flags = 0;
        std::uint16_t method = 0;
        std::uint32_t crc = 0;
        std::uint64_t compressedSize = 0;
        std::uint64_t size = 0;
        std::uint64_t localHeaderOffset = 0;
        std::uint8_t madeBySystem = 0; // 3: Unix, whose st_mode is in the upper half of the attributes
        std::uint32_t externalAttributes = 0;

        bool isEncrypted() const { return (flags & 1u) != 0; }
        bool hasZeroByteInName() const { return name.find('\0') != std::string::npos; }
        // A symbolic link made on a Unix system (its data is the link's target).
        bool isSymlink() const;
    };

    // Reads the directory of the open file descriptor (read with pread, so its offset is left
    // alone). False, with the reason in why, when the file is no readable zip archive.
    bool read(int descriptor, std::string* why = nullptr);

    const std::vector<Entry>& entries() const { return _entries; }
    // Where the central directory begins: every entry's data ends before it.
    std::uint64_t directoryOffset() const { return _directoryOffset; }

    // The little-endian number of count bytes (at most 8) at bytes.
    static std::uint64_t little(const unsigned char* bytes, int count);
    // Reads up to size bytes at offset with pread, through interruptions: the number read (fewer
    // only at the file's end), -1 on an error.
    static std::int64_t readAt(int descriptor, std::uint64_t offset, void* out, std::size_t size);

private:
    bool fail(std::string* why, const char* reason);
    bool parseEntries(const std::vector<unsigned char>& bytes, std::uint64_t count, std::string* why);

    std::vector<Entry> _entries;
    std::uint64_t _directoryOffset = 0;
};

} // namespace engine
