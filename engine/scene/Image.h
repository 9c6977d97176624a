#pragma once

#include "engine/base/Data.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {

// A picture as the headless engine knows it. An image read from a PNG or JPEG file knows only its
// pixel size, taken from the file's header (nothing is decoded, since nothing is drawn). An image made
// from raw RGBA pixels (a render texture's contents) also holds those pixels and can be saved as a
// PNG file through libpng.
class Image : public Ref {
public:
    enum class Format { UNKNOWN, PNG, JPG, RAW_DATA };

    // Larger sides are refused: no device this game runs on takes a bigger texture.
    static constexpr int kMaxSide = 16384;

    Image() = default;

    // Resolves the name through FileUtils and reads the header. False, with one log line, when the
    // file is missing or is neither a well-formed PNG nor a JPEG with a frame header.
    bool initWithImageFile(const std::string& path);
    // Reads the size from the bytes of a PNG or JPEG file; false with one log line otherwise.
    bool initWithImageData(const Data& data);
    // Takes width x height RGBA pixels, rows from the top. False when the sizes do not match.
    bool initWithRawData(std::vector<unsigned char> rgba, int width, int height);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    Format getFileType() const { return _format; }
    // The RGBA pixels of a raw image; empty for an image read from a file header.
    const std::vector<unsigned char>& getData() const { return _pixels; }

    // Writes a raw image as a PNG file (atomically, through FileUtils). isToRGB drops the alpha
    // channel. The path must end in ".png"; JPEG output is not supported here. False, with one log
    // line, for an image without pixels, another extension, or a failed write.
    bool saveToFile(const std::string& path, bool isToRGB = true) const;

    // The PNG encoding of RGBA pixels (rows from the top), RGB when withAlpha is false; empty when
    // libpng fails.
    static std::vector<unsigned char> encodePng(const unsigned char* rgba, int width, int height, bool withAlpha);

private:
    // Each gives nullptr once the size is read, else what is wrong.
    const char* readHeader(const unsigned char* bytes, std::size_t size);
    const char* readPngHeader(const unsigned char* bytes, std::size_t size);
    const char* readJpegHeader(const unsigned char* bytes, std::size_t size);
    bool acceptSize(long long width, long long height);

    int _width = 0;
    int _height = 0;
    Format _format = Format::UNKNOWN;
    std::vector<unsigned char> _pixels;
};

} // namespace engine
