#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/text/TextAlignment.h"

#include <cstdint>
#include <string>

namespace engine {

// The drop shadow of a font definition. The shadow's colour is black; the opacity (0..1) is its
// alpha, the blur its radius in points.
struct FontShadow {
    bool shadowEnabled = false;
    Size shadowOffset;
    float shadowBlur = 0.0f;
    float shadowOpacity = 0.0f;
};

// The outline of a font definition: colour, alpha and width in points.
struct FontStroke {
    bool strokeEnabled = false;
    Color3B strokeColor = Color3B::BLACK;
    std::uint8_t strokeAlpha = 255;
    float strokeSize = 0.0f;
};

// Every public font setting of a label in one record, as Label::getFontDefinition reads it and
// Label::setFontDefinition applies it: font name and size, the two alignments, the dimensions
// (zero: the label fits its text), the fill colour with its alpha, the shadow and the outline.
struct FontDefinition {
    std::string fontName;
    int fontSize = 0;
    TextHAlignment alignment = TextHAlignment::CENTER;
    TextVAlignment vertAlignment = TextVAlignment::TOP;
    Size dimensions;
    Color3B fontFillColor = Color3B::WHITE;
    std::uint8_t fontAlpha = 255;
    FontShadow shadow;
    FontStroke stroke;
};

} // namespace engine
