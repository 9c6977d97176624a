#pragma once

#include "Core/Widget/CCBCustomLabelTTF.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/text/FontDefinition.h"

#include <cstdint>
#include <string>

// A label with a hard shadow: a second label of the same text, font, size and alignment, in the
// shadow colour, a little offset and drawn behind the text. The shadow label is made afresh each
// time the label enters the scene, so a label that leaves and enters again still has one shadow;
// before the first entry there is none, and the shadow setters change nothing.
class CCBLabelTTFSharpShadow : public CCBCustomLabelTTF {
public:
    ENGINE_CREATE_FUNC(CCBLabelTTFSharpShadow)
    // A new label in the definition's font settings; the caller sets the text.
    static CCBLabelTTFSharpShadow* createWithFontDefinition(const engine::FontDefinition& definition);

    CCBLabelTTFSharpShadow() = default;

    void onEnter() override;
    // The same text on the shadow label too.
    void setString(const std::string& text) override;
    // The shadow follows: see getShadowOpacity.
    void setOpacity(std::uint8_t opacity) override;

    // Replaces the shadow label with a new one made from this label's settings.
    void applyEffect();
    // The offset from this label's anchor point, in this label's space.
    engine::Vec2 getShadowPosition() const;
    // The shadow colour's alpha scaled by this label's opacity (0 when that is 0).
    std::uint8_t getShadowOpacity() const;

    // Each only with a shadow label. The colour's alpha becomes the shadow's opacity as it is.
    void setShadowColor(const engine::Color4B& color);
    void setShadowOffset(const engine::Vec2& offset);
    void setShadowVisible(bool visible);

    // Null before the first entry.
    engine::Label* getShadowLabel() const { return _shadowLabel.get(); }
    const engine::Color4B& getShadowColor() const { return _shadowColor; }
    const engine::Vec2& getShadowOffset() const { return _shadowOffset; }

    std::string getDumpClassName() const override { return "CCBLabelTTFSharpShadow"; }

private:
    engine::RefPtr<engine::Label> _shadowLabel;
    engine::Vec2 _shadowOffset{2.0f, -2.0f};
    engine::Color4B _shadowColor{0, 0, 0, 255};
};
