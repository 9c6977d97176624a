#pragma once

#include "engine/text/FontDefinition.h"

namespace engine {
class Label;
} // namespace engine

// Copies the public font settings of one label to another through a font definition.
class LabelUtils {
public:
    // The label's font name, whole font size, alignments, dimensions and text colour with its
    // alpha; shadow and outline off. A default definition for a null label.
    static engine::FontDefinition extractFontDefinitionByPublicParamOnly(const engine::Label* label);
    // Sets the label's font name and size, alignments, dimensions and text colour, and adds the
    // outline (when on with a width above 0) and the black shadow (when on) the definition has.
    // An empty font name or a size not above 0 keeps the label's own; effects the definition has
    // off are left as the label has them. Nothing for a null label.
    static void applyFontDefinition(const engine::FontDefinition& definition, engine::Label* label);
    // The whole font size for this device of a size drawn for a 640-point-wide frame: `designSize`
    // times frame width / 640, the fraction dropped.
    static int frameFontSize(float designSize);
};
