#include "QOX/Common/QOXBadge.h"

#include "engine/director/Director.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TextureCache.h"
#include "engine/text/Label.h"
#include "engine/text/TTFConfig.h"

QOXBadge::~QOXBadge() = default;

bool QOXBadge::init()
{
    if (!engine::DrawNode::init()) {
        return false;
    }
    _background = engine::Scale9Sprite::create();
    _label = engine::Label::create();
    if (!_background || !_label) {
        return false;
    }
    addChild(_background.get());
    addChild(_label.get());
    updateBackground();
    return true;
}

void QOXBadge::setText(const std::string& text)
{
    if (!_label) {
        return;
    }
    const float scale = engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
    _label->setTTFConfig(engine::TTFConfig(kFont, kFontSize * scale));
    _label->setString(text);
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

engine::Node* QOXBadge::getBG() const
{
    return _background.get();
}

void QOXBadge::updateBackground()
{
    if (!_background) {
        return;
    }
    if (!_validImage) {
        _background->setVisible(false);
        return;
    }
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(_validBlueImage ? kBlueImage : kImage);
    if (texture) {
        if (engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(
                texture, engine::Rect(engine::Vec2::ZERO, texture->getContentSize()))) {
            _background->setSpriteFrame(frame);
        }
    }
    _background->setVisible(true);
}
