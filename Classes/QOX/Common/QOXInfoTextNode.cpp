#include "QOX/Common/QOXInfoTextNode.h"

#include "Core/Widget/KWRichText.h"

#include "engine/scene/Scale9Sprite.h"

QOXInfoTextNode::~QOXInfoTextNode() = default;

void QOXInfoTextNode::update(const std::string& markup)
{
    removeAllChildren();
    if (markup.empty()) {
        return;
    }
    engine::Scale9Sprite* frame = engine::Scale9Sprite::create(kFrameImage);
    if (frame == nullptr) {
        return;
    }
    frame->setInsetLeft(kInset);
    frame->setInsetTop(kInset);
    frame->setInsetRight(kInset);
    frame->setInsetBottom(kInset);
    frame->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    frame->setPosition(engine::Vec2::ZERO);
    addChild(frame);

    const engine::Size frameSize = frame->getContentSize();
    KWRichText* text = KWRichText::createWithXML(markup);
    float textHeight = 0.0f;
    if (text != nullptr) {
        text->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        text->setContentSize(engine::Size(frameSize.width - 2.0f * kInset, 0.0f));
        text->ignoreContentAdaptWithSize(false);
        text->formatText();
        frame->addChild(text);
        textHeight = text->getRenderHeight();
    }
    const engine::Size size(frameSize.width, frameSize.height + textHeight);
    frame->setPreferredSize(size);
    setContentSize(size);
    if (text != nullptr) {
        text->setPosition(engine::Vec2(kInset, size.height - kInset));
    }
}
