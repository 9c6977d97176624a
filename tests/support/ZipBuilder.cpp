/*
 * Assembles a ZIP archive in memory, with optional Zip64 fields. deflated() and stored() prepare a
 * Payload, and add() appends its local header and data to _body and the matching directory entry
 * to _central. bytes() joins the two and adds the end records, so it can be called between adds;
 * writeTo() saves that result. A payload's fields are written as given, with no check against its
 * data.
 */
#include "support/ZipBuilder.h"

#include <zlib.h>

#include <fstream>

namespace testsupport {
namespace {

// Writes the lowest byte first, as ZIP requires: 0x0102 in 2 bytes becomes 02 01. Higher bytes
// that don't fit are dropped.
void put(std::string& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// In a 32-bit field this tells a reader to take the real value from the Zip64 data.
constexpr std::uint32_t kAll32 = 0xFFFFFFFFu;
// 2020-01-02 03:04:06 in the format's DOS time and date.
constexpr std::uint16_t kTime = (3 << 11) | (4 << 5) | 3;
constexpr std::uint16_t kDate = ((2020 - 1980) << 9) | (1 << 5) | 2;

} // namespace

ZipBuilder::Payload ZipBuilder::deflated(const std::string& data, int level)
{
    Payload payload;
    payload.method = 8;
    payload.size = data.size();
    // ZIP's checksum covers the uncompressed data, so it is taken from the input.
    payload.crc = static_cast<std::uint32_t>(
        crc32_z(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(data.data()), data.size()));
    z_stream stream{};
    // Negative window bits give a raw deflate stream; a zlib header and trailer would not be valid
    // inside a ZIP entry.
    deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // With room for the worst case, the single deflate call below can finish the stream; the
    // buffer is then cut to total_out.
    payload.bytes.resize(deflateBound(&stream, static_cast<uLong>(data.size())));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(payload.bytes.data());
    stream.avail_out = static_cast<uInt>(payload.bytes.size());
    deflate(&stream, Z_FINISH);
    payload.bytes.resize(stream.total_out);
    deflateEnd(&stream);
    return payload;
}

ZipBuilder::Payload ZipBuilder::stored(const std::string& data)
{
    Payload payload;
    payload.bytes = data;
    payload.size = data.size();
    payload.crc = static_cast<std::uint32_t>(
        crc32_z(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(data.data()), data.size()));
    return payload;
}

void ZipBuilder::add(const std::string& name, const Payload& payload, std::uint32_t unixMode)
{
    // Must be read before the header is appended: the directory entry points to where the local
    // header starts.
    const std::uint64_t offset = _body.size();
    // The version a reader needs: 4.5 for Zip64, otherwise 2.0.
    const std::uint16_t version = _zip64 ? 45 : 20;
    std::string localExtra;
    std::string centralExtra;
    if (_zip64) {
        put(localExtra, 0x0001, 2);
        put(localExtra, 16, 2);
        // The Zip64 extra holds the uncompressed size first, the reverse of the order in sizes()
        // below. Its length field counts only the values: two of 8 bytes make 16 here, and the
        // offset makes it 24 in the directory.
        put(localExtra, payload.size, 8);
        put(localExtra, payload.bytes.size(), 8);
        put(centralExtra, 0x0001, 2);
        put(centralExtra, 24, 2);
        put(centralExtra, payload.size, 8);
        put(centralExtra, payload.bytes.size(), 8);
        put(centralExtra, offset, 8);
    }
    auto sizes = [&](std::string& out) {
        put(out, payload.crc, 4);
        put(out, _zip64 ? kAll32 : payload.bytes.size(), 4);
        put(out, _zip64 ? kAll32 : payload.size, 4);
    };

    put(_body, 0x04034b50, 4);
    put(_body, version, 2);
    put(_body, 0, 2); // flags
    put(_body, payload.method, 2);
    put(_body, kTime, 2);
    put(_body, kDate, 2);
    sizes(_body);
    put(_body, name.size(), 2);
    put(_body, localExtra.size(), 2);
    _body += name;
    _body += localExtra;
    _body += payload.bytes;

    put(_central, 0x02014b50, 4);
    put(_central, (3u << 8) | version, 2); // made on Unix
    put(_central, version, 2);
    put(_central, 0, 2);
    put(_central, payload.method, 2);
    put(_central, kTime, 2);
    put(_central, kDate, 2);
    sizes(_central);
    put(_central, name.size(), 2);
    put(_central, centralExtra.size(), 2);
    put(_central, 0, 2); // comment
    put(_central, 0, 2); // disk
    put(_central, 0, 2); // internal attributes
    // Unix readers take the file mode from the upper 16 bits: 0100644 octal, 0x81A4, is written as
    // 0x81A40000.
    put(_central, static_cast<std::uint64_t>(unixMode) << 16, 4);
    put(_central, _zip64 ? kAll32 : offset, 4);
    _central += name;
    _central += centralExtra;
    ++_count;
}

std::string ZipBuilder::bytes() const
{
    std::string out = _body + _central;
    // The directory follows the entries directly, so it begins where _body ends.
    const std::uint64_t directoryOffset = _body.size();
    const std::uint64_t directorySize = _central.size();
    if (_zip64) {
        // Taken before the record is written, because the locator after it must point to the
        // record's start.
        const std::uint64_t recordOffset = out.size();
        put(out, 0x06064b50, 4);
        // The fields that follow add up to it: 2 + 2 + 4 + 4 + 8 + 8 + 8 + 8 = 44. A field added
        // to the record would change this number.
        put(out, 44, 8); // the record's size after this field
        put(out, (3u << 8) | 45, 2);
        put(out, 45, 2);
        put(out, 0, 4);
        put(out, 0, 4);
        put(out, static_cast<std::uint64_t>(_count), 8);
        put(out, static_cast<std::uint64_t>(_count), 8);
        put(out, directorySize, 8);
        put(out, directoryOffset, 8);
        put(out, 0x07064b50, 4);
        put(out, 0, 4);
        put(out, recordOffset, 8);
        put(out, 1, 4);
    }
    put(out, 0x06054b50, 4);
    put(out, 0, 2);
    put(out, 0, 2);
    // The classic end record is still written for Zip64, with its counts, size and offset filled
    // with ones to send readers to the record above.
    put(out, _zip64 ? 0xFFFF : static_cast<std::uint64_t>(_count), 2);
    put(out, _zip64 ? 0xFFFF : static_cast<std::uint64_t>(_count), 2);
    put(out, _zip64 ? kAll32 : directorySize, 4);
    put(out, _zip64 ? kAll32 : directoryOffset, 4);
    put(out, 0, 2);
    return out;
}

bool ZipBuilder::writeTo(const std::string& path) const
{
    // Replaces an existing file; binary mode keeps the bytes from being altered as text.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::string archive = bytes();
    out.write(archive.data(), static_cast<std::streamsize>(archive.size()));
    return static_cast<bool>(out);
}

} // namespace testsupport
