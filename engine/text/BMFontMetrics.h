#pragma once

#include "engine/text/BMFontConfiguration.h"
#include "engine/text/FontMetrics.h"

namespace engine {

// The metrics of a bitmap font: the file's own numbers times a scale (the asked font size over
// the file's size, divided by the content scale factor, since the file counts pixels). A
// character the font lacks has no advance and no letter.
class BMFontMetrics : public FontMetrics {
public:
    BMFontMetrics(const BMFontConfiguration& config, float scale) : _config(config), _scale(scale) {}

    float getLineHeight() const override;
    float getAdvance(char32_t c) const override;
    float getKerning(char32_t first, char32_t second) const override;
    // The glyph's rectangle: xoffset right of the pen, yoffset below the line's top.
    bool getLetterBox(char32_t c, float lineHeight, Rect* box) const override;

private:
    const BMFontConfiguration& _config;
    float _scale = 1.0f;
};

} // namespace engine
