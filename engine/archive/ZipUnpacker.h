#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Unpacks a downloaded zip archive into a folder, all or nothing. Archives come from a server, so
// every entry is checked before anything is written:
// - names: one leading "/" is dropped (archives made from a folder's root carry it); a name that is
//   still absolute, holds a ".." element, a backslash or a zero byte, or is empty, is refused, and
//   what is left must stay inside the destination once "." and empty elements are dropped;
// - symbolic-link entries are skipped (their "data" is a link target, and a link could lead later
//   entries out of the folder);
// - the entry count, the total of the declared sizes and each large entry's compression ratio are
//   capped, and an entry whose data turns out longer than it declared is refused.
// Entries are written in archive order into a fresh staging folder beside the destination, in chunks
// of ZipReader::kChunkSize bytes, and moved into place only when every entry arrived intact; so a
// refused, damaged or truncated archive, or a stop, leaves the destination as it was. Files already
// in the destination are replaced by the archive's; files the archive lacks stay. Folders are made
// 0700, files 0600. A folder of the destination that is in fact a symbolic link or a file refuses the
// archive (its entries would leave the destination or could not be placed).
//
// Safe to run on a worker thread; two unpackers must not work on the same destination at once.
class ZipUnpacker {
public:
    struct Limits {
        int maxEntries = 20000;
        std::uint64_t maxTotalBytes = std::uint64_t(1) << 30;   // declared sizes, all entries together
        std::uint64_t maxRatio = 100;                           // size / compressed size of one entry...
        std::uint64_t ratioFloorBytes = std::uint64_t(1) << 20; // ...larger than this
    };

    enum class Result {
        Unpacked,   // every entry written and moved into place
        CannotOpen, // the file is missing or not a readable archive
        Refused,    // an entry broke the rules above, or the archive has no entries
        Failed,     // damaged data, or the disk refused a write or a move
        Stopped,    // the stop flag was raised
    };

    // Where an entry goes, relative to the destination.
    struct EntryPath {
        std::string relative; // "images/a.png"; for a folder it ends with "/"; empty: the destination itself
        bool isFolder = false;
    };

    // The checked, normalised form of an entry name; nothing (with the reason in `why`) when refused.
    static std::optional<EntryPath> checkEntryName(std::string_view name, std::string* why = nullptr);

    // Unpacks the archive at zipPath into destination (created 0700 when missing). A raised stop
    // flag is seen between chunks. Every outcome but Unpacked leaves the destination unchanged and
    // logs why.
    static Result unpack(const std::string& zipPath, const std::string& destination, const Limits& limits,
                         const std::atomic<bool>* stop = nullptr);
    static Result unpack(const std::string& zipPath, const std::string& destination)
    {
        return unpack(zipPath, destination, Limits{});
    }
};

} // namespace engine
