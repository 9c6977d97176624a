/*
 * Draws a badge in one of two ways, a picture or a capsule sized from the label, and redraws it
 * whenever a setter changes a flag, colour or text. The setters store their state and end in
 * updateBackground, which clears the old drawing and chooses by the image flag first. Setting a
 * text also resets the image flag from the border flag, so a borderless fill has to be chosen
 * after the text.
 */
#include "QOX/Common/QOXBadge.h"

#include "engine/director/Director.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TextureCache.h"
#include "engine/text/TTFConfig.h"

QOXBadge::~QOXBadge() = default;

bool QOXBadge::init()
{
    if (!engine::DrawNode::init()) {
        return false;
    }
    initBG();
    // Added after the background, so that the text is drawn over it.
    initLable();
    if (!_background || !_label) {
        return false;
    }
    updateBackground();
    return true;
}

void QOXBadge::initBG()
{
    if (_background) {
        _background->removeFromParent();
    }
    _background = engine::Scale9Sprite::create();
    if (_background) {
        addChild(_background.get());
    }
}

void QOXBadge::initLable()
{
    if (_label) {
        _label->removeFromParent();
    }
    _label = engine::Label::create();
    if (_label) {
        addChild(_label.get());
    }
}

void QOXBadge::setText(const std::string& text)
{
    // The size is cut to a whole number: a design width of 750 gives 18 * 1.171875 = 21.09, so 21.
    const float scale = engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
    setText(text, kFont, static_cast<int>(kFontSize * scale), _validBorder);
}

void QOXBadge::setText(const std::string& text, const std::string& font, int size, bool border)
{
    if (!_label) {
        initLable();
    }
    if (_label) {
        _label->setTTFConfig(engine::TTFConfig(font, static_cast<float>(size)));
        _label->setString(text);
    }
    // Comes last because its redraw measures the label, which must already hold the new font and
    // string.
    setValidBorder(border);
}

void QOXBadge::setBgColor(const engine::Color4F& color)
{
    _bgColor = color;
    _validImage = false;
    updateBackground();
}

void QOXBadge::setValidBorder(bool valid)
{
    _validBorder = valid;
    _validImage = !valid;
    updateBackground();
}

void QOXBadge::setBorderConf(const engine::Size& size, const engine::Color4F& color)
{
    _borderSize = size;
    _borderColor = color;
    setValidBorder(true);
}

void QOXBadge::setValidImage(bool valid)
{
    _validImage = valid;
    _validBorder = !valid;
    updateBackground();
}

void QOXBadge::setValidBlueImage(bool valid)
{
    _validBlueImage = valid;
    updateBackground();
}

std::string QOXBadge::getBgImagePath() const
{
    return _validBlueImage ? kBlueImage : kImage;
}

void QOXBadge::drawBgShape(const engine::Size& size, const engine::Color4F& color)
{
    drawSegment(engine::Vec2(-size.width / 2.0f, 0.0f), engine::Vec2(size.width / 2.0f, 0.0f),
                size.height * kShapeRadiusFactor, color);
}

void QOXBadge::updateBackground()
{
    if (!_background || !_label) {
        return;
    }
    // Drawn shapes pile up in the node, so the old ones go first, also when the picture takes
    // over.
    clear();
    if (_validImage) {
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(getBgImagePath());
        if (texture) {
            if (engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(
                    texture, engine::Rect(engine::Vec2::ZERO, texture->getContentSize()))) {
                _background->setSpriteFrame(frame);
            }
        }
        _background->setVisible(true);
        return;
    }
    _background->setVisible(false);
    const engine::Size text = _label->getContentSize();
    if (_validBorder) {
        // The rim goes first so that the fill covers its middle. A 30 x 20 text with a 2 x 2
        // border gives a 34 x 24 rim of radius 14.4 under a fill of radius 12.
        drawBgShape(engine::Size(text.width + 2.0f * _borderSize.width, text.height + 2.0f * _borderSize.height),
                    _borderColor);
    }
    drawBgShape(text, _bgColor);
}
