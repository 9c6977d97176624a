/*
 * Carries font settings from one label to another by way of a font definition, and scales design
 * sizes to the device. A definition extracted here has its shadow and outline reset, so applying
 * it elsewhere adds neither effect. Applying checks each optional part separately, which lets a
 * partly filled definition change just some of a label's font settings.
 */
#include "Core/Widget/LabelUtils.h"

#include "engine/base/Color.h"
#include "engine/director/Director.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

engine::FontDefinition LabelUtils::extractFontDefinitionByPublicParamOnly(const engine::Label* label)
{
    if (!label) {
        return engine::FontDefinition();
    }
    engine::FontDefinition definition = label->getFontDefinition();
    // Fresh structs replace whatever effects the label reported, so the later apply step finds
    // both switched off.
    definition.shadow = engine::FontShadow();
    definition.stroke = engine::FontStroke();
    return definition;
}

void LabelUtils::applyFontDefinition(const engine::FontDefinition& definition, engine::Label* label)
{
    if (!label) {
        return;
    }
    // A definition without a name or a size (a default one) leaves the label's own.
    if (!definition.fontName.empty()) {
        label->setSystemFontName(definition.fontName);
    }
    if (definition.fontSize > 0) {
        label->setSystemFontSize(static_cast<float>(definition.fontSize));
    }
    // Unlike name and size, alignment, dimensions and colour have no "unset" value here, so even a
    // default definition overwrites them.
    label->setAlignment(definition.alignment, definition.vertAlignment);
    label->setDimensions(definition.dimensions.width, definition.dimensions.height);
    label->setTextColor(engine::Color4B(definition.fontFillColor, definition.fontAlpha));
    const engine::FontStroke& stroke = definition.stroke;
    if (stroke.strokeEnabled && stroke.strokeSize > 0.0f) {
        label->enableOutline(engine::Color4B(stroke.strokeColor, stroke.strokeAlpha),
                             static_cast<int>(stroke.strokeSize));
    }
    const engine::FontShadow& shadow = definition.shadow;
    if (shadow.shadowEnabled) {
        // Opacity is clamped before scaling because a value outside 0 to 1 would not fit in the
        // byte. 0.5 gives 127.5, which rounds to 128.
        const auto alpha =
            static_cast<std::uint8_t>(std::lround(std::clamp(shadow.shadowOpacity, 0.0f, 1.0f) * 255.0f));
        label->enableShadow(engine::Color4B(0, 0, 0, alpha), shadow.shadowOffset, static_cast<int>(shadow.shadowBlur));
    }
}

int LabelUtils::frameFontSize(float designSize)
{
    // The scale first, then the size: the sizes on screen were tuned with this rounding.
    const float width = engine::Director::getInstance()->getFrameSize().width;
    // On a frame 750 wide the scale is 1.171875, so a design size of 24 becomes 28.125 and is
    // returned as 28.
    return static_cast<int>(designSize * (width / 640.0f));
}
