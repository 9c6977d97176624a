#pragma once

#include <string>
#include <utility>

namespace engine {

// A TrueType font as a label is given it: the font file and the size in points. The file is kept
// by name only; the headless engine never reads it (see engine/text/README.md for the metrics).
struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12.0f;

    TTFConfig() = default;
    TTFConfig(std::string filePath, float size) : fontFilePath(std::move(filePath)), fontSize(size) {}
};

} // namespace engine
