/*
 * Reads picture sizes from PNG and JPEG headers, and holds raw RGBA pixels that can be written out
 * as PNG. Both header-based init methods go through readHeader, which picks a parser by the
 * leading bytes; the parsers return a problem text instead of logging, so that the caller can add
 * the path when it has one. acceptSize stores the size once it is within limits. Saving takes a
 * separate path: saveToFile checks the pixels and the extension, encodePng builds the file in
 * memory, and FileUtils writes it.
 */
#include "engine/scene/Image.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

#include <png.h>

#include <cstring>

namespace engine {
namespace {

constexpr const char* kTag = "Image";
constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

unsigned int readBigEndian32(const unsigned char* p)
{
    // Each byte is widened to unsigned before the shift; as a promoted int, a first byte of 0x80
    // or more would be shifted into the sign bit.
    return (static_cast<unsigned int>(p[0]) << 24) | (static_cast<unsigned int>(p[1]) << 16) |
           (static_cast<unsigned int>(p[2]) << 8) | static_cast<unsigned int>(p[3]);
}

unsigned int readBigEndian16(const unsigned char* p)
{
    return (static_cast<unsigned int>(p[0]) << 8) | static_cast<unsigned int>(p[1]);
}

// Only the text is folded to lower case, so the suffix must be passed in lower case already.
bool endsWithIgnoringCase(const std::string& text, const char* suffix)
{
    const std::size_t n = std::strlen(suffix);
    if (text.size() < n) {
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const char a = text[text.size() - n + i];
        const char lower = (a >= 'A' && a <= 'Z') ? static_cast<char>(a - 'A' + 'a') : a;
        if (lower != suffix[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

bool Image::initWithImageFile(const std::string& path)
{
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    if (fullPath.empty()) {
        Log::writef(LogLevel::Warning, kTag, "image file not found: %s", path.c_str());
        return false;
    }
    const Data data = FileUtils::getInstance()->getDataFromFile(fullPath);
    if (data.isNull()) {
        return false;
    }
    if (const char* problem = readHeader(data.getBytes(), data.getSize())) {
        Log::writef(LogLevel::Error, kTag, "%s: %s", problem, fullPath.c_str());
        return false;
    }
    return true;
}

bool Image::initWithImageData(const Data& data)
{
    if (const char* problem = readHeader(data.getBytes(), data.getSize())) {
        Log::error(kTag, problem);
        return false;
    }
    return true;
}

const char* Image::readHeader(const unsigned char* bytes, std::size_t size)
{
    // The size is tested before the bytes are touched, so empty or very short data falls through
    // to the final message.
    if (size >= 8 && std::memcmp(bytes, kPngSignature, 8) == 0) {
        return readPngHeader(bytes, size);
    }
    if (size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
        return readJpegHeader(bytes, size);
    }
    return "image data is neither PNG nor JPEG";
}

// The first chunk of a PNG file must be IHDR, whose first eight bytes are the width and height.
const char* Image::readPngHeader(const unsigned char* bytes, std::size_t size)
{
    // The 24 bytes are the signature (8), the chunk length (4), the chunk type (4), the width (4)
    // and the height (4). An IHDR chunk always holds 13 bytes of data.
    if (size < 24 || readBigEndian32(bytes + 8) != 13 || std::memcmp(bytes + 12, "IHDR", 4) != 0) {
        return "PNG without an IHDR header";
    }
    if (!acceptSize(readBigEndian32(bytes + 16), readBigEndian32(bytes + 20))) {
        return "PNG size out of range";
    }
    _format = Format::PNG;
    return nullptr;
}

// Walks the marker segments up to the first start-of-frame segment (SOF0 to SOF15, except DHT,
// JPG and DAC, which share the marker range), which holds the height and then the width. A scan or
// the end of the image before any frame header means the file cannot be sized.
const char* Image::readJpegHeader(const unsigned char* bytes, std::size_t size)
{
    // Starts after the two-byte FF D8 marker that readHeader has already matched.
    std::size_t pos = 2;
    while (pos < size) {
        if (bytes[pos] != 0xFF) {
            break;
        }
        // A marker may be preceded by any number of FF fill bytes; the first other byte is the
        // marker code.
        while (pos < size && bytes[pos] == 0xFF) {
            ++pos;
        }
        if (pos >= size) {
            break;
        }
        const unsigned char marker = bytes[pos++];
        // These markers carry no length field, so reading one would misinterpret the bytes that
        // follow.
        const bool standalone = marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7);
        if (standalone) {
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA || pos + 2 > size) {
            break;
        }
        const unsigned int length = readBigEndian16(bytes + pos);
        // The length counts its own two bytes, so a smaller value is malformed.
        if (length < 2) {
            break;
        }
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // From pos, a frame header holds the length (2 bytes), the precision (1), the height
            // (2) and the width (2), hence the 7 bytes needed. For 00 11 08 00 40 00 80, the
            // height is 64 and the width 128. A height of 0 is refused by acceptSize.
            if (length < 8 || pos + 7 > size) {
                break;
            }
            if (!acceptSize(readBigEndian16(bytes + pos + 5), readBigEndian16(bytes + pos + 3))) {
                return "JPEG size out of range";
            }
            _format = Format::JPG;
            return nullptr;
        }
        // pos still points at the length field, which the length includes, so this lands just past
        // the segment.
        pos += length;
    }
    return "JPEG without a readable frame header";
}

// The wide parameters keep a PNG side of 0xFFFFFFFF a large positive number that fails the limit,
// where an int could turn it into -1. A side of exactly kMaxSide passes.
bool Image::acceptSize(long long width, long long height)
{
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        return false;
    }
    _width = static_cast<int>(width);
    _height = static_cast<int>(height);
    return true;
}

bool Image::initWithRawData(std::vector<unsigned char> rgba, int width, int height)
{
    // The sides are checked before the product is formed, so no negative is cast and the byte
    // count stays at or below 2^30. A 2x3 image needs exactly 24 bytes. A refused call leaves the
    // image as it was.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::writef(LogLevel::Error, kTag, "raw data does not match a %dx%d RGBA image", width, height);
        return false;
    }
    _pixels = std::move(rgba);
    _width = width;
    _height = height;
    _format = Format::RAW_DATA;
    return true;
}

bool Image::saveToFile(const std::string& path, bool isToRGB) const
{
    if (_pixels.empty()) {
        Log::writef(LogLevel::Error, kTag, "no pixels to save to %s", path.c_str());
        return false;
    }
    // JPEG names are caught separately so that they are reported as unsupported rather than as an
    // unknown extension.
    if (endsWithIgnoringCase(path, ".jpg") || endsWithIgnoringCase(path, ".jpeg")) {
        Log::unsupported("Image::saveToFile(jpeg)");
        return false;
    }
    if (!endsWithIgnoringCase(path, ".png")) {
        Log::writef(LogLevel::Error, kTag, "cannot save %s: only .png is written", path.c_str());
        return false;
    }
    std::vector<unsigned char> png = encodePng(_pixels.data(), _width, _height, !isToRGB);
    if (png.empty()) {
        return false;
    }
    return FileUtils::getInstance()->writeDataToFile(Data(std::move(png)), path);
}

// libpng's simplified writer reports failures through the image's message instead of longjmp, so
// no C++ frame is ever skipped.
std::vector<unsigned char> Image::encodePng(const unsigned char* rgba, int width, int height, bool withAlpha)
{
    std::vector<unsigned char> source;
    const unsigned char* buffer = rgba;
    // Packs four-byte pixels into three, dropping the alpha: pixel 2 moves from offset 8 to offset
    // 6. source is declared outside this block because buffer points into it until encoding ends.
    if (!withAlpha) {
        const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        source.resize(count * 3);
        for (std::size_t i = 0; i < count; ++i) {
            std::memcpy(&source[i * 3], rgba + i * 4, 3);
        }
        buffer = source.data();
    }
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;

    png_alloc_size_t size = 0;
    // With no output memory, this pass only works out the size needed; the second pass writes the
    // bytes. The row stride of 0 tells libpng that the rows are tightly packed.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, buffer, 0, nullptr) || size == 0) {
        Log::writef(LogLevel::Error, kTag, "PNG encoding failed: %s", image.message);
        png_image_free(&image);
        return {};
    }
    std::vector<unsigned char> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, buffer, 0, nullptr)) {
        Log::writef(LogLevel::Error, kTag, "PNG encoding failed: %s", image.message);
        png_image_free(&image);
        return {};
    }
    png_image_free(&image);
    // libpng sets size to the number of bytes written, so any unused tail is cut off.
    out.resize(size);
    return out;
}

} // namespace engine
