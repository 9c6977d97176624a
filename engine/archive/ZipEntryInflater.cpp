/*
 * Reads one archive entry, decompressing it where needed, and passes its bytes piece by piece to a
 * sink. The local header is compared with the directory's record first; then data goes from the
 * file to an input buffer, through zlib if deflated, and on to one delivery step that counts, sums
 * and hands over. The CRC is judged after the last piece, so the sink may already hold bytes of an
 * entry that turns out damaged, and the outcome has to be looked at. Buffers and zlib stream are
 * reused between calls, so an object serves one call at a time.
 */
#include "engine/archive/ZipEntryInflater.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace engine {
namespace {

constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;
constexpr std::uint16_t kDataDescriptorFlag = 1u << 3;
// Room read past the name for the local extra field on the first read, so that a small entry's
// header and data usually come in one read.
constexpr std::size_t kExtraGuess = 256;
constexpr std::size_t kInputSize = 128 * 1024;
constexpr std::size_t kOutputSize = 256 * 1024;

using Outcome = ZipEntryInflater::Outcome;

// The compressed bytes of one entry, read into a buffer a piece at a time.
struct Input {
    int descriptor = -1;
    std::vector<unsigned char>* buffer = nullptr;
    const unsigned char* next = nullptr;
    std::size_t available = 0;
    std::uint64_t position = 0;  // file offset of the first byte not yet read
    std::uint64_t remaining = 0; // bytes of the entry not yet read

    // Reads the next piece once the last is used up; false when the entry's bytes are all read or
    // the file ends early.
    bool refill()
    {
        if (remaining == 0) {
            return false;
        }
        std::size_t size = static_cast<std::size_t>(std::min<std::uint64_t>(remaining, buffer->size()));
        if (ZipDirectory::readAt(descriptor, position, buffer->data(), size) != static_cast<std::int64_t>(size)) {
            // Dropping the rest makes later calls return false as well, so a failed read ends the
            // entry for good.
            remaining = 0;
            return false;
        }
        next = buffer->data();
        available = size;
        position += size;
        remaining -= size;
        return true;
    }
};

} // namespace

ZipEntryInflater::ZipEntryInflater() : _stream(std::make_unique<z_stream_s>()), _input(kInputSize), _output(kOutputSize)
{
}

ZipEntryInflater::~ZipEntryInflater()
{
    // An object that has met no deflated entry has no zlib state to end.
    if (_streamReady) {
        inflateEnd(_stream.get());
    }
}

Outcome ZipEntryInflater::fail(Outcome outcome, std::string why)
{
    _error = std::move(why);
    return outcome;
}

// Reads the header together with as much of the data as one read brings in, then reports where the
// data starts in the file and which part of the buffer already holds some. The entry's offset must
// be below dataLimit, which inflate checks first; otherwise the subtractions from dataLimit would
// wrap.
Outcome ZipEntryInflater::readLocalHeader(int descriptor, std::uint64_t dataLimit, const ZipDirectory::Entry& entry,
                                          std::uint64_t& dataStart, std::size_t& bufferedAt, std::size_t& buffered)
{
    const std::uint64_t offset = entry.localHeaderOffset;
    std::uint64_t want = kLocalHeaderSize + entry.name.size() + kExtraGuess + entry.compressedSize;
    want = std::min<std::uint64_t>({want, _input.size(), dataLimit - offset});
    std::int64_t got = ZipDirectory::readAt(descriptor, offset, _input.data(), static_cast<std::size_t>(want));
    const unsigned char* header = _input.data();
    // The signed comparison also catches the -1 of a failed read.
    if (got < static_cast<std::int64_t>(kLocalHeaderSize) || ZipDirectory::little(header, 4) != kLocalHeader) {
        return fail(Outcome::Damaged, "no local header where the directory points");
    }
    const auto flags = static_cast<std::uint16_t>(ZipDirectory::little(header + 6, 2));
    const std::size_t nameLength = ZipDirectory::little(header + 26, 2);
    const std::size_t extraLength = ZipDirectory::little(header + 28, 2);
    if (ZipDirectory::little(header + 8, 2) != entry.method || nameLength != entry.name.size()) {
        return fail(Outcome::Damaged, "the local header disagrees with the directory");
    }
    // The name length has two bytes, so header and name fit in the 128 KiB buffer; a shortfall
    // here means that the file or the room before dataLimit ended early.
    if (static_cast<std::uint64_t>(got) < kLocalHeaderSize + nameLength ||
        entry.name.compare(0, nameLength, reinterpret_cast<const char*>(header + kLocalHeaderSize), nameLength) != 0) {
        return fail(Outcome::Damaged, "the local header names another entry");
    }
    // With the flag set, these fields are not compared and the directory's values alone count.
    if ((flags & kDataDescriptorFlag) == 0) {
        // Without a data descriptor the local header repeats the CRC and the sizes (a 64-bit
        // archive may keep its sizes in the extra field instead, marked by all bits set).
        std::uint64_t compressed = ZipDirectory::little(header + 18, 4);
        std::uint64_t size = ZipDirectory::little(header + 22, 4);
        if (ZipDirectory::little(header + 14, 4) != entry.crc ||
            (compressed != 0xFFFFFFFFu && compressed != entry.compressedSize) ||
            (size != 0xFFFFFFFFu && size != entry.size)) {
            return fail(Outcome::Damaged, "the local header disagrees with the directory");
        }
    }
    // The local extra field may differ in length from the directory's copy, so the data's start is
    // worked out from this header.
    const std::uint64_t headerLength = kLocalHeaderSize + nameLength + extraLength;
    // The first test makes the subtraction in the second valid, and no sum with the compressed
    // size is formed that could overflow.
    if (headerLength > dataLimit - offset || entry.compressedSize > dataLimit - offset - headerLength) {
        return fail(Outcome::Damaged, "the entry's data runs into the central directory");
    }
    dataStart = offset + headerLength;
    // Say 400 bytes were read for an entry of 104 compressed bytes. A header of 60 bytes leaves
    // 340, of which 104 are the entry's, so no further read is needed. A header of 1040 bytes
    // gives bufferedAt 400 and buffered 0, and reading goes on at dataStart.
    bufferedAt = static_cast<std::size_t>(std::min<std::uint64_t>(headerLength, static_cast<std::uint64_t>(got)));
    buffered = static_cast<std::size_t>(
        std::min<std::uint64_t>(static_cast<std::uint64_t>(got) - bufferedAt, entry.compressedSize));
    return Outcome::Intact;
}

Outcome ZipEntryInflater::inflate(int descriptor, std::uint64_t dataLimit, const ZipDirectory::Entry& entry,
                                  const Sink& sink, const std::atomic<bool>* stop)
{
    _error.clear();
    if (entry.isEncrypted()) {
        return fail(Outcome::Unsupported, "encrypted");
    }
    if (entry.method != kStored && entry.method != kDeflated) {
        return fail(Outcome::Unsupported, "compression method " + std::to_string(entry.method));
    }
    if (entry.localHeaderOffset >= dataLimit) {
        return fail(Outcome::Damaged, "the entry lies past the central directory");
    }
    std::uint64_t dataStart = 0;
    std::size_t bufferedAt = 0;
    std::size_t buffered = 0;
    Outcome header = readLocalHeader(descriptor, dataLimit, entry, dataStart, bufferedAt, buffered);
    if (header != Outcome::Intact) {
        return header;
    }
    Input input;
    input.descriptor = descriptor;
    input.buffer = &_input;
    input.next = _input.data() + bufferedAt;
    input.available = buffered;
    // Reading resumes behind the bytes that came with the header; buffered and remaining bytes
    // together make up the compressed size exactly once.
    input.position = dataStart + buffered;
    input.remaining = entry.compressedSize - buffered;

    std::uint64_t produced = 0;
    uLong crc = crc32(0L, Z_NULL, 0);
    // Counts, checks and hands on one piece of the entry's bytes.
    auto deliver = [&](const unsigned char* data, std::size_t size) -> Outcome {
        // Tested before the sink is called, so the sink gets no byte beyond the declared size. It
        // also keeps produced at or below entry.size, so the subtraction cannot wrap.
        if (size > entry.size - produced) {
            return fail(Outcome::Longer,
                        "the data holds more than the declared " + std::to_string(entry.size) + " bytes");
        }
        produced += size;
        crc = crc32_z(crc, data, size);
        if (!sink(data, size)) {
            return fail(Outcome::NotTaken, "not written");
        }
        // Looked at once per delivered piece, after the sink has taken it: a stop seen on the last
        // piece still gives Stopped, and an entry without bytes does not look at it.
        if (stop != nullptr && stop->load(std::memory_order_relaxed)) {
            return fail(Outcome::Stopped, "stopped");
        }
        return Outcome::Intact;
    };

    if (entry.method == kStored) {
        while (input.available > 0 || input.refill()) {
            Outcome outcome = deliver(input.next, input.available);
            if (outcome != Outcome::Intact) {
                return outcome;
            }
            // Marks the piece as used up, so that the loop condition refills the buffer.
            input.available = 0;
        }
    } else {
        z_stream& stream = *_stream;
        if (!_streamReady) {
            stream = z_stream_s{};
            // Negative window bits select raw deflate: zip data has no zlib header or checksum
            // around it, and the CRC is kept by deliver.
            if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
                return fail(Outcome::Damaged, "no inflate state");
            }
            // Set only once zlib has its state; from then on later entries reset it instead of
            // allocating anew, and the destructor frees it.
            _streamReady = true;
        } else if (inflateReset(&stream) != Z_OK) {
            return fail(Outcome::Damaged, "no inflate state");
        }
        for (;;) {
            if (input.available == 0 && !input.refill()) {
                return fail(Outcome::Damaged, "the data ends before its deflate stream does");
            }
            stream.next_in = const_cast<unsigned char*>(input.next);
            // zlib counts in uInt, which can be narrower than size_t, so the amount is capped, not
            // truncated.
            stream.avail_in = static_cast<uInt>(std::min<std::size_t>(input.available, UINT_MAX));
            stream.next_out = _output.data();
            stream.avail_out = static_cast<uInt>(_output.size());
            int status = ::inflate(&stream, Z_NO_FLUSH);
            // Taken before input.next moves on, after which the two pointers would be equal.
            const bool consumed = stream.next_in != input.next;
            input.available -= static_cast<std::size_t>(stream.next_in - input.next);
            input.next = stream.next_in;
            auto size = static_cast<std::size_t>(stream.next_out - _output.data());
            if (size > 0) {
                Outcome outcome = deliver(_output.data(), size);
                if (outcome != Outcome::Intact) {
                    return outcome;
                }
            }
            // The call that ends the stream may also return data, so the end is tested after the
            // delivery.
            if (status == Z_STREAM_END) {
                break;
            }
            // Z_BUF_ERROR is not fatal in zlib; it fails the entry only when the call neither took
            // input nor gave output.
            if ((status != Z_OK && status != Z_BUF_ERROR) || (status == Z_BUF_ERROR && !consumed && size == 0)) {
                return fail(Outcome::Damaged, std::string("the data does not inflate: ") +
                                                  (stream.msg != nullptr ? stream.msg : "error"));
            }
        }
    }
    // Too many bytes were already refused in deliver, so a difference here means too few.
    if (produced != entry.size) {
        return fail(Outcome::Damaged, "the data ends after " + std::to_string(produced) + " of the declared " +
                                          std::to_string(entry.size) + " bytes");
    }
    // uLong may have 64 bits, while the stored CRC has 32.
    if (static_cast<std::uint32_t>(crc) != entry.crc) {
        return fail(Outcome::Damaged, "CRC mismatch");
    }
    return Outcome::Intact;
}

} // namespace engine
