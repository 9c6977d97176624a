/*
 * Finds and parses the table of contents of a zip archive through positioned reads on a descriptor
 * it does not close. It searches the file's tail for the end record, takes the count, size and
 * offset from there or from the 64-bit record, and checks that range against the file. Then it
 * loads the whole directory and parses it record by record. A failed read goes through one
 * function that gives the reason and empties the result, so a caller is left with a full list or
 * none.
 */
#include "engine/archive/ZipDirectory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace engine {
namespace {

// Signatures are compared as little-endian numbers: the end record begins with the bytes 50 4b 05
// 06.
constexpr std::uint32_t kEndRecord = 0x06054b50;
constexpr std::uint32_t kEndRecord64 = 0x06064b50;
constexpr std::uint32_t kEndLocator64 = 0x07064b50;
constexpr std::uint32_t kCentralHeader = 0x02014b50;
constexpr std::size_t kEndRecordSize = 22;
constexpr std::size_t kEndLocator64Size = 20;
constexpr std::size_t kEndRecord64Size = 56;
constexpr std::size_t kCentralHeaderSize = 46;
constexpr std::uint16_t kZip64Extra = 0x0001;
constexpr std::uint32_t kUnixSystem = 3;

using Bytes = std::vector<unsigned char>;

// Reads exactly size bytes at offset into out; false on a short read or an error.
bool readExactly(int descriptor, std::uint64_t offset, Bytes& out, std::size_t size)
{
    out.resize(size);
    return ZipDirectory::readAt(descriptor, offset, out.data(), size) == static_cast<std::int64_t>(size);
}

// Replaces the fields of an entry that its 32-bit record marks as "in the 64-bit extra field",
// in the order the format keeps them. False when the field is missing or too short for them.
bool applyZip64Extra(const unsigned char* extra, std::size_t length, ZipDirectory::Entry& entry)
{
    bool needSize = entry.size == 0xFFFFFFFFu;
    bool needCompressed = entry.compressedSize == 0xFFFFFFFFu;
    bool needOffset = entry.localHeaderOffset == 0xFFFFFFFFu;
    // With nothing marked, the extra data is not looked at, so damage in it does not fail the
    // entry.
    if (!needSize && !needCompressed && !needOffset) {
        return true;
    }
    std::size_t at = 0;
    // Extra data is a run of fields, each with a 2-byte id, a 2-byte length and that many bytes;
    // other ids are stepped over.
    while (at + 4 <= length) {
        auto id = static_cast<std::uint16_t>(ZipDirectory::little(extra + at, 2));
        std::size_t fieldLength = ZipDirectory::little(extra + at + 2, 2);
        if (at + 4 + fieldLength > length) {
            return false;
        }
        if (id != kZip64Extra) {
            at += 4 + fieldLength;
            continue;
        }
        const unsigned char* field = extra + at + 4;
        std::size_t used = 0;
        // Only marked values are stored, so `used` moves just for those: with size and offset
        // marked, the size is at 0 and the offset at 8.
        for (auto [need, target] : {std::pair{needSize, &entry.size}, std::pair{needCompressed, &entry.compressedSize},
                                    std::pair{needOffset, &entry.localHeaderOffset}}) {
            if (!need) {
                continue;
            }
            if (used + 8 > fieldLength) {
                return false;
            }
            *target = ZipDirectory::little(field + used, 8);
            used += 8;
        }
        return true;
    }
    return false;
}

} // namespace

std::uint64_t ZipDirectory::little(const unsigned char* bytes, int count)
{
    std::uint64_t value = 0;
    // Starts at the last, most significant byte: 34 12 gives 0x12, then 0x1234.
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

std::int64_t ZipDirectory::readAt(int descriptor, std::uint64_t offset, void* out, std::size_t size)
{
    auto* target = static_cast<unsigned char*>(out);
    std::size_t done = 0;
    // One pread may return less than was asked for, so the loop goes on until the buffer is full
    // or a count of 0 marks the file's end.
    while (done < size) {
        ssize_t count = ::pread(descriptor, target + done, size - done, static_cast<off_t>(offset + done));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return -1;
        }
        if (count == 0) {
            break;
        }
        done += static_cast<std::size_t>(count);
    }
    return static_cast<std::int64_t>(done);
}

bool ZipDirectory::Entry::isSymlink() const
{
    // The type bits are compared as a whole, because a link's mode shares bits with those of other
    // file types.
    return madeBySystem == kUnixSystem && ((externalAttributes >> 16) & S_IFMT) == S_IFLNK;
}

bool ZipDirectory::fail(std::string* why, const char* reason)
{
    if (why != nullptr) {
        *why = reason;
    }
    _entries.clear();
    _directoryOffset = 0;
    return false;
}

bool ZipDirectory::read(int descriptor, std::string* why)
{
    _entries.clear();
    struct stat info;
    // Only a regular file has a size to search back from.
    if (descriptor < 0 || ::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        return fail(why, "not a readable file");
    }
    const auto length = static_cast<std::uint64_t>(info.st_size);
    // The end record sits at the very end, after a comment of at most 65,535 bytes.
    const std::uint64_t tailSize = std::min<std::uint64_t>(length, kEndRecordSize + 65535);
    Bytes tail;
    if (tailSize < kEndRecordSize ||
        !readExactly(descriptor, length - tailSize, tail, static_cast<std::size_t>(tailSize))) {
        return fail(why, "too short for a zip archive");
    }
    // The tail's size stands for "not found", as no record can begin there.
    std::size_t end = tail.size();
    // The first position tried is the last one where a whole record fits: 78 in a tail of 100
    // bytes. The test comes before the decrement, so position 0 is tried too and the unsigned
    // index does not wrap inside the loop.
    for (std::size_t at = tail.size() - kEndRecordSize + 1; at-- > 0;) {
        // The signature may also turn up by chance, so a match whose comment would run past the
        // tail is passed over.
        if (ZipDirectory::little(&tail[at], 4) == kEndRecord &&
            at + kEndRecordSize + ZipDirectory::little(&tail[at + 20], 2) <= tail.size()) {
            end = at;
            break;
        }
    }
    if (end == tail.size()) {
        return fail(why, "no end of central directory record");
    }
    const std::uint64_t endOffset = length - tailSize + end;
    if (ZipDirectory::little(&tail[end + 4], 2) != 0 || ZipDirectory::little(&tail[end + 6], 2) != 0) {
        return fail(why, "an archive split over several disks");
    }
    std::uint64_t count = ZipDirectory::little(&tail[end + 10], 2);
    std::uint64_t size = ZipDirectory::little(&tail[end + 12], 4);
    std::uint64_t offset = ZipDirectory::little(&tail[end + 16], 4);
    // The directory has to end at or before this offset; a 64-bit end record moves it down to that
    // record's own start.
    std::uint64_t directoryLimit = endOffset;

    // A 64-bit end record is found through the locator just before the classic one.
    Bytes locator;
    if (endOffset >= kEndLocator64Size &&
        readExactly(descriptor, endOffset - kEndLocator64Size, locator, kEndLocator64Size) &&
        ZipDirectory::little(locator.data(), 4) == kEndLocator64) {
        std::uint64_t recordOffset = ZipDirectory::little(&locator[8], 8);
        Bytes record;
        // The first test keeps the subtraction in the second from wrapping: the locator and the
        // record need 20 + 56 = 76 bytes ahead of the classic record.
        if (endOffset < kEndLocator64Size + kEndRecord64Size ||
            recordOffset > endOffset - kEndLocator64Size - kEndRecord64Size ||
            !readExactly(descriptor, recordOffset, record, kEndRecord64Size) ||
            ZipDirectory::little(record.data(), 4) != kEndRecord64) {
            return fail(why, "damaged 64-bit end of central directory record");
        }
        count = ZipDirectory::little(&record[32], 8);
        size = ZipDirectory::little(&record[40], 8);
        offset = ZipDirectory::little(&record[48], 8);
        directoryLimit = recordOffset;
    } else if (size == 0xFFFFFFFFu || offset == 0xFFFFFFFFu) {
        return fail(why, "the 64-bit end of central directory record is missing");
    }
    // The size is compared with the room left after the offset, because offset + size could
    // overflow 64 bits.
    if (offset > directoryLimit || size > directoryLimit - offset) {
        return fail(why, "the central directory runs past its end record");
    }
    // An entry takes at least 46 bytes, so a directory of 460 bytes holds at most 10. This ties
    // the memory reserved in parseEntries to the real file size, not to a claimed count.
    if (count > size / kCentralHeaderSize) {
        return fail(why, "more entries than the central directory can hold");
    }
    Bytes bytes;
    if (!readExactly(descriptor, offset, bytes, static_cast<std::size_t>(size))) {
        return fail(why, "the central directory cannot be read");
    }
    // Set before parsing, since parseEntries compares each entry's offset with it.
    _directoryOffset = offset;
    // An empty archive arrives here with a count of 0, and the parse succeeds with no entries.
    return parseEntries(bytes, count, why);
}

bool ZipDirectory::parseEntries(const Bytes& bytes, std::uint64_t count, std::string* why)
{
    _entries.reserve(static_cast<std::size_t>(count));
    std::size_t at = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        // The fixed part must lie within the buffer before its length fields can be read.
        if (at + kCentralHeaderSize > bytes.size() || ZipDirectory::little(&bytes[at], 4) != kCentralHeader) {
            return fail(why, "a damaged central directory entry");
        }
        const unsigned char* header = &bytes[at];
        std::size_t nameLength = ZipDirectory::little(header + 28, 2);
        std::size_t extraLength = ZipDirectory::little(header + 30, 2);
        std::size_t commentLength = ZipDirectory::little(header + 32, 2);
        std::size_t recordLength = kCentralHeaderSize + nameLength + extraLength + commentLength;
        // The variable parts are checked here, before the name and the extra data are touched.
        if (at + recordLength > bytes.size()) {
            return fail(why, "a central directory entry runs past the directory");
        }
        Entry entry;
        entry.madeBySystem = header[5];
        entry.flags = static_cast<std::uint16_t>(ZipDirectory::little(header + 8, 2));
        entry.method = static_cast<std::uint16_t>(ZipDirectory::little(header + 10, 2));
        entry.crc = static_cast<std::uint32_t>(ZipDirectory::little(header + 16, 4));
        entry.compressedSize = ZipDirectory::little(header + 20, 4);
        entry.size = ZipDirectory::little(header + 24, 4);
        entry.externalAttributes = static_cast<std::uint32_t>(ZipDirectory::little(header + 38, 4));
        entry.localHeaderOffset = ZipDirectory::little(header + 42, 4);
        entry.name.assign(reinterpret_cast<const char*>(header + kCentralHeaderSize), nameLength);
        // Comes before the offset test below, which needs the real offset and not the 32-bit mark.
        if (!applyZip64Extra(header + kCentralHeaderSize + nameLength, extraLength, entry)) {
            return fail(why, "a damaged 64-bit extra field");
        }
        if (entry.localHeaderOffset >= _directoryOffset) {
            return fail(why, "an entry's data lies past the central directory");
        }
        _entries.push_back(std::move(entry));
        at += recordLength;
    }
    return true;
}

} // namespace engine
