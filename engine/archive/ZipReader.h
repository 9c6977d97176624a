#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct zip;
struct zip_file;

namespace engine {

// Reads a zip archive from a file, one entry at a time, over libzip. Entry names are reported as
// stored in the archive and are never used as paths here; whoever writes entries out must check
// them. A damaged, truncated or foreign file fails to open (or its entry fails to read) with one log
// line, never a crash. An instance is used by one thread at a time; separate instances may run on
// separate threads.
//
// Reading an entry: openEntry(i), then readEntry() in chunks (kChunkSize bytes is the usual buffer)
// until it returns 0, then closeEntry(), which says whether the whole entry arrived intact: libzip
// compares the entry's CRC once its last byte has been read.
class ZipReader {
public:
    static constexpr std::size_t kChunkSize = 8192;

    // What the central directory says of an entry. Sizes are as declared: a hostile archive can lie,
    // so whoever reads the data counts it.
    struct EntryInfo {
        std::string name;             // as entryName() gives it (libzip shows a zero byte of the name as a blank)
        bool nameHasZeroByte = false; // the stored name holds a zero byte
        std::uint64_t size = 0;
        std::uint64_t compressedSize = 0;
        bool isSymlink = false; // a symbolic link made on a Unix system (its data is the link's target)
    };

    ZipReader() = default;
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // Opens the archive at path, closing any archive opened before. False when the file is missing,
    // is not a zip archive, or its directory is damaged or inconsistent.
    bool open(const std::string& path);
    void close();
    bool isOpen() const { return _archive != nullptr; }

    // Number of entries; 0 when no archive is open.
    int entryCount() const;
    // The whole name of entry index (archive order), however long; nothing when the index is out of
    // range or the archive is closed.
    std::optional<std::string> entryName(int index) const;
    // The entry's name, declared sizes and kind; nothing when the index is out of range, the archive
    // is closed or the directory entry cannot be read.
    std::optional<EntryInfo> entryInfo(int index) const;

    // Starts reading entry index. False when no archive is open, another entry is still open, the index
    // is out of range, or the entry cannot be read (unsupported compression or encryption, a damaged
    // local header).
    bool openEntry(int index);
    // Reads up to size bytes of the open entry into buffer: the number read, 0 at the entry's end, -1
    // on an error (damaged data, CRC mismatch, no entry open). After an error the entry stays open
    // until closeEntry(), which then returns false.
    std::int64_t readEntry(void* buffer, std::size_t size);
    // Ends reading the open entry. True only when it was read to its end without error and its CRC
    // matched; an entry closed before its end could not be checked and gives false.
    bool closeEntry();

private:
    void logEntryError(const char* what);

    zip* _archive = nullptr;
    zip_file* _entry = nullptr;
    std::string _path;
    // By entry index: whether the stored name holds a zero byte.
    std::vector<bool> _namesWithZeroByte;
    int _entryIndex = -1;
    bool _entryAtEnd = false;
    bool _entryFailed = false;
};

} // namespace engine
