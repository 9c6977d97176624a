/*
 * Pairs a label with a second label that acts as its shadow. Entering the scene runs applyEffect,
 * which builds the shadow from the label's state at that moment and adds it as a child. From then
 * on the text, opacity, colour, offset and visibility setters update that child directly.
 */
#include "Core/Widget/CCBLabelTTFSharpShadow.h"

#include "Core/Widget/LabelUtils.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>

CCBLabelTTFSharpShadow* CCBLabelTTFSharpShadow::createWithFontDefinition(const engine::FontDefinition& definition)
{
    CCBLabelTTFSharpShadow* label = create();
    LabelUtils::applyFontDefinition(definition, label);
    return label;
}

void CCBLabelTTFSharpShadow::onEnter()
{
    CCBCustomLabelTTF::onEnter();
    applyEffect();
}

void CCBLabelTTFSharpShadow::applyEffect()
{
    if (_shadowLabel) {
        // The old child must leave the scene before its reference is dropped, or the new one would
        // be drawn along with it.
        _shadowLabel->removeFromParent();
        _shadowLabel.reset();
    }
    // Font, size, dimensions and alignment are copied only here, so a later change to them needs
    // another applyEffect to reach the shadow.
    engine::Label* shadow =
        engine::Label::createWithSystemFont(getString(), getSystemFontName(), getSystemFontSize(), getDimensions(),
                                            getHorizontalAlignment(), getVerticalAlignment());
    if (!shadow) {
        engine::Log::warning("CCBLabelTTFSharpShadow", "applyEffect: no shadow label");
        return;
    }
    shadow->setAnchorPoint(getAnchorPoint());
    shadow->setPosition(getShadowPosition());
    shadow->setColor(engine::Color3B(_shadowColor));
    shadow->setOpacity(getShadowOpacity());
    // A child is drawn behind its parent only with a z order below 0; the label's own z order
    // minus 1 alone would put the shadow over the text of any label with a z order of 1 or more.
    addChild(shadow, std::min(getLocalZOrder() - 1, -1));
    _shadowLabel = shadow;
}

engine::Vec2 CCBLabelTTFSharpShadow::getShadowPosition() const
{
    const engine::Size& size = getContentSize();
    const engine::Vec2& anchor = getAnchorPoint();
    // Positions in this label's space do not start at its anchor, so the anchor's place is added:
    // size 100 x 20, anchor (0.5, 0.5) and offset (2, -2) give (52, 8).
    return engine::Vec2(_shadowOffset.x + size.width * anchor.x, _shadowOffset.y + size.height * anchor.y);
}

std::uint8_t CCBLabelTTFSharpShadow::getShadowOpacity() const
{
    if (getOpacity() == 0) {
        return 0;
    }
    // Rounded down: a shadow alpha of 200 at label opacity 128 gives 100.39, stored as 100.
    return static_cast<std::uint8_t>(std::floor(static_cast<float>(_shadowColor.a) * (getOpacity() / 255.0f)));
}

void CCBLabelTTFSharpShadow::setString(const std::string& text)
{
    CCBCustomLabelTTF::setString(text);
    // Text set before the first entry is not lost: applyEffect reads it back through getString.
    if (_shadowLabel) {
        _shadowLabel->setString(text);
    }
}

void CCBLabelTTFSharpShadow::setOpacity(std::uint8_t opacity)
{
    CCBCustomLabelTTF::setOpacity(opacity);
    if (_shadowLabel) {
        _shadowLabel->setOpacity(getShadowOpacity());
    }
}

void CCBLabelTTFSharpShadow::setShadowColor(const engine::Color4B& color)
{
    if (!_shadowLabel) {
        return;
    }
    _shadowColor = color;
    _shadowLabel->setColor(engine::Color3B(color));
    _shadowLabel->setOpacity(color.a);
}

void CCBLabelTTFSharpShadow::setShadowOffset(const engine::Vec2& offset)
{
    if (!_shadowLabel) {
        return;
    }
    _shadowOffset = offset;
    _shadowLabel->setPosition(getShadowPosition());
}

void CCBLabelTTFSharpShadow::setShadowVisible(bool visible)
{
    if (_shadowLabel) {
        _shadowLabel->setVisible(visible);
    }
}
