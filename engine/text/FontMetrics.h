#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// What the text layout asks of a font, in points: how far the pen moves over a character, how a
// pair of characters is kerned, how tall a line is, and where a character's letter sits. The
// static helpers class characters the same way for every font, because wrapping depends on what a
// character is, not on how a font draws it.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    // The font's own distance between line tops (a label's line height replaces it when set).
    virtual float getLineHeight() const = 0;
    // How far the pen moves over the character; 0 for characters the font lacks.
    virtual float getAdvance(char32_t c) const = 0;
    // Added to the pen between the two characters when they follow each other on a line.
    virtual float getKerning(char32_t first, char32_t second) const;
    // The letter's box relative to the pen standing on the top edge of a line lineHeight tall (y
    // up, so the box lies below 0). False when the character shows nothing (white space, control
    // characters, characters the font lacks or draws empty).
    virtual bool getLetterBox(char32_t c, float lineHeight, Rect* box) const = 0;

    // Space, tab and the ideographic space: a line may break after them, and at a line's end they
    // do not count towards its width.
    static bool isBreakingSpace(char32_t c);
    // The breaking spaces and the no-break space: they never show a letter.
    static bool isWhitespace(char32_t c);
    // C0 and C1 control characters (line feed and tab included): no advance of their own, no letter.
    static bool isControl(char32_t c);
    // Characters set one em wide that a line may break before and after: CJK ideographs and
    // punctuation, kana, Hangul, Yi, full-width forms.
    static bool isWide(char32_t c);
};

} // namespace engine
