#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class FontAtlas;

// One glyph of a bitmap font, in the pixels of its page image.
struct BMFontChar {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int xOffset = 0;
    int yOffset = 0;
    int xAdvance = 0;
    int page = 0;
};

// A bitmap font read from a ".fnt" file in the text form written by the usual bitmap-font tools.
// Each line is a tag followed by key=value pairs (a value may be quoted; keys not listed here are
// skipped, as are lines with other tags):
//
//   info     size=32                       the size the glyphs were drawn at (its sign is ignored)
//   common   lineHeight=38 base=30         distance between line tops; baseline below the top
//   page     id=0 file="name.png"          a page image, found beside the .fnt file
//   char     id=65 x= y= width= height= xoffset= yoffset= xadvance= page=
//   kerning  first=65 second=86 amount=-2  added to the pen between the two characters
//
// All numbers are decimal integers. The file is refused (create gives nullptr and one log line)
// when it is missing or empty, is a binary or XML .fnt, has no common line with a lineHeight
// above 0, has no page, repeats a page id, has a bad number or quote, or has a char whose id is
// not a Unicode code point, whose size is negative or whose page is not declared.
class BMFontConfiguration : public Ref {
public:
    // The font of the file (resolved through FileUtils), autoreleased; nullptr on refusal.
    static BMFontConfiguration* create(const std::string& fntFile);

    BMFontConfiguration() = default;
    // Parses the contents of a .fnt whose own path is fntPath (page files are resolved against
    // its folder). False with one log line on refusal.
    bool initWithString(std::string_view contents, const std::string& fntPath);

    // The absolute path of the .fnt file.
    const std::string& getFilePath() const { return _filePath; }
    // The info size, 0 when the file gives none.
    int getFontSize() const { return _fontSize; }
    int getLineHeight() const { return _lineHeight; }
    int getBase() const { return _base; }
    // Page ids to the absolute paths of their images.
    const std::map<int, std::string>& getPageFiles() const { return _pages; }
    // nullptr for a character the font lacks.
    const BMFontChar* getCharacter(char32_t id) const;
    std::size_t getCharacterCount() const { return _chars.size(); }
    // 0 for a pair without kerning.
    int getKerning(char32_t first, char32_t second) const;

    // Loads the page images through the texture cache into a new atlas that the caller owns (one
    // reference: release() it when done). nullptr, with one log line, when a page image is
    // missing or does not load.
    FontAtlas* createFontAtlas() const;

private:
    // Each returns an error text, empty when the contents (or the line) were read.
    std::string parseContents(std::string_view contents);
    std::string parseLine(std::string_view line);
    std::string checkComplete() const;
    static std::uint64_t pairKey(char32_t first, char32_t second);

    std::string _filePath;
    int _fontSize = 0;
    int _lineHeight = 0;
    int _base = 0;
    std::map<int, std::string> _pages;
    std::unordered_map<char32_t, BMFontChar> _chars;
    std::unordered_map<std::uint64_t, int> _kernings;
};

} // namespace engine
