#include "QOX/Event/QOXRewardRowText.h"

#include "Core/Widget/KWRichText.h"

void QOXRewardRowText::fill(engine::Node* holder, const std::string& markup)
{
    if (holder == nullptr) {
        return;
    }
    holder->removeAllChildren();
    if (markup.empty()) {
        return;
    }
    // Mark-up that does not parse gives an empty widget (the fault is logged), so the line stays blank.
    KWRichText* text = KWRichText::createWithXML(markup);
    if (text == nullptr) {
        return;
    }
    text->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    text->setPosition(engine::Vec2::ZERO);
    holder->addChild(text);
}
