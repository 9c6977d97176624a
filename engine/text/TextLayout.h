#pragma once

#include "engine/base/Geometry.h"
#include "engine/text/FontMetrics.h"
#include "engine/text/TextAlignment.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// Breaks a text into lines and places its letters, for a label.
//
// Lines end at each line feed. With a wrap width, a line also breaks before a word that would
// cross it: a word is a run of characters other than breaking spaces (FontMetrics::isBreakingSpace)
// and wide East Asian characters, each of which is a word of its own, so such text breaks between
// any two characters. Spaces stay at the end of the line they follow and never start a break; a
// word wider than the whole width is broken between characters, at least one per line. A width is
// crossed when the pen passes it by more than a thousandth of a point.
//
// A line's width is the pen position after its last character that is not a breaking space. The
// block is as wide as its widest line and as tall as its line count times the line height (an
// empty text has no line). The content size is the dimensions, or the block's size on an axis
// where the dimension is 0. Each line sits left, centred or right across the content width; the
// block sits at the top, the middle or the bottom of the content height (and overflows below a
// height too small for it, at the bottom for TOP). Coordinates have their origin at the content's
// bottom-left corner, y up.
class TextLayout {
public:
    struct Settings {
        // 0: no wrapping.
        float wrapWidth = 0.0f;
        float lineHeight = 0.0f;
        Size dimensions;
        TextHAlignment hAlignment = TextHAlignment::LEFT;
        TextVAlignment vAlignment = TextVAlignment::TOP;
    };

    void compute(const std::u32string& text, const FontMetrics& font, const Settings& settings);

    const Size& getContentSize() const { return _contentSize; }
    std::size_t getLineCount() const { return _lines.size(); }
    // 0 for a line that does not exist.
    float getLineWidth(std::size_t line) const;
    // The line a character is on; 0 for an index past the text.
    std::size_t getLineOf(std::size_t index) const;
    // The letter's box; false when the character shows no letter or the index is past the text.
    bool getLetterBox(std::size_t index, Rect* box) const;

private:
    struct Placement {
        std::size_t line = 0;
        float penX = 0.0f;
    };
    struct Line {
        float width = 0.0f;
        Vec2 origin;
    };

    std::vector<Placement> _placements;
    std::vector<Line> _lines;
    std::vector<bool> _visible;
    std::vector<Rect> _boxes;
    Size _contentSize;
};

} // namespace engine
