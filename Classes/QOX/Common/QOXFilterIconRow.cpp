#include "QOX/Common/QOXFilterIconRow.h"

#include "engine/scene/Sprite.h"

void QOXFilterIconRow::layIcons(engine::Node* iconNode, const std::vector<std::string>& files)
{
    if (iconNode == nullptr) {
        return;
    }
    iconNode->removeAllChildren();
    float x = 0.0f;
    for (const std::string& file : files) {
        engine::Sprite* sprite = engine::Sprite::create(file);
        if (sprite == nullptr || sprite->getContentSize().height <= 0.0f) {
            continue;
        }
        const float scale = kIconHeight / sprite->getContentSize().height;
        sprite->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        sprite->setPosition(engine::Vec2(x, 0.0f));
        sprite->setScale(scale);
        iconNode->addChild(sprite);
        x += sprite->getContentSize().width * scale + kIconSpacing;
    }
}

float QOXFilterIconRow::toggle(engine::Node* rootNode, bool visible)
{
    if (rootNode == nullptr) {
        return 0.0f;
    }
    const bool wasVisible = rootNode->isVisible();
    rootNode->setVisible(visible);
    if (wasVisible == visible) {
        return 0.0f;
    }
    const float height = rootNode->getContentSize().height;
    return visible ? -height : height;
}
