#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Unpacks a downloaded zip archive into a folder, all or nothing. Archives come from a server, so
// every entry is checked before anything is written:
// - names, exactly as stored (whole, in archives of either directory format): one leading "/" is
//   dropped (archives made from a folder's root carry it); a name that is still absolute, holds a
//   ".." element, a backslash or a zero byte, an element longer than a folder entry can be, or is
//   empty, is refused, and what is left must stay inside the destination once "." and empty
//   elements are dropped;
// - symbolic-link entries are skipped (their "data" is a link target, and a link could lead later
//   entries out of the folder);
// - the entry count and the total of the declared sizes are capped, counted together with what
//   earlier archives of the same update used (Totals); every entry's compression ratio is capped
//   (beyond a small allowance, so tiny files of one repeated byte still pass); an entry whose data
//   turns out longer than it declared is refused.
// Entries go into a fresh staging folder beside the destination: every folder is made once, each
// file is created anew (no existing file, no link followed) relative to the staging folder, and
// the entries are inflated by several threads. The staged tree is moved into place folder by
// folder (a folder the destination lacks goes in one move) only when every entry arrived intact;
// so a refused, damaged or truncated archive, or a stop, leaves the destination as it was. Files
// already in the destination are replaced by the archive's; files the archive lacks stay. Folders
// are made 0700, files 0600. A folder of the destination that is in fact a symbolic link or a file
// refuses the archive (its entries would leave the destination or could not be placed). A staging
// folder left by a crash is removed by the next unpack into the same destination, or by
// removeStaleStaging().
//
// Safe to run on a worker thread; two unpackers must not work on the same destination at once.
class ZipUnpacker {
public:
    struct Limits {
        int maxEntries = 20000;
        std::uint64_t maxTotalBytes = std::uint64_t(1) << 30; // declared sizes, all entries together
        std::uint64_t maxRatio = 100;                         // size / compressed size of an entry...
        std::uint64_t ratioAllowanceBytes = 4096;             // ...once this much is taken off its size
    };

    // What earlier archives of one update used of the limits: unpack() counts them in and, when
    // the archive is unpacked, adds its own.
    struct Totals {
        int entries = 0;
        std::uint64_t bytes = 0;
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
    // logs why. totals, when given, is counted against the limits and grows by this archive's
    // entries and bytes when it is unpacked.
    static Result unpack(const std::string& zipPath, const std::string& destination, const Limits& limits,
                         const std::atomic<bool>* stop = nullptr, Totals* totals = nullptr);
    static Result unpack(const std::string& zipPath, const std::string& destination)
    {
        return unpack(zipPath, destination, Limits{});
    }

    // Removes what unpacks into destination left behind when the process ended in the middle: the
    // staging folders beside it, owned by this user, that carry the unpacker's mark. Nothing else
    // is touched, not even a folder of that name without the mark. The number removed.
    static int removeStaleStaging(const std::string& destination);

    // Fault hook for tests: called on the unpack's threads after each staged file, with the
    // number staged so far (kill the process there to leave a staging folder as a crash would).
    // An empty function turns it off.
    static void setStagedFileHook(std::function<void(int staged)> hook);
};

} // namespace engine
