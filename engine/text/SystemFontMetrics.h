#pragma once

#include "engine/text/FontMetrics.h"

namespace engine {

// The metrics of every system and TrueType font of the headless engine: no font file is read, so
// a character's advance is a fixed fraction of the font size chosen by its class, the same for
// every font name. The table (fractions of the font size):
//
//   line feed, other control characters          0
//   space, no-break space                        0.25
//   narrow punctuation  . , : ; ! ' | `          0.25
//   tab                                          1
//   digits, lowercase Latin, other ASCII         0.5
//   uppercase Latin (A-Z, U+00C0-U+00DE)         0.625
//   arrows, maths signs, shapes, stars           1     (U+2190-U+2BFF)
//   wide East Asian characters (isWide)          1
//   everything else                              0.5   (U+FFFD included)
//
// A line is 1.2 font sizes tall. A letter's box is its advance wide and one font size tall,
// centred in the height of its line.
class SystemFontMetrics : public FontMetrics {
public:
    explicit SystemFontMetrics(float fontSize) : _fontSize(fontSize) {}

    // The table above.
    static float advanceInEm(char32_t c);

    float getLineHeight() const override;
    float getAdvance(char32_t c) const override;
    bool getLetterBox(char32_t c, float lineHeight, Rect* box) const override;

private:
    float _fontSize = 0.0f;
};

} // namespace engine
