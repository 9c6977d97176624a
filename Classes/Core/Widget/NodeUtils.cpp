/*
 * Stateless helpers over the engine's node tree. Each call checks its pointers first, then reads
 * or changes the nodes it is given, and keeps nothing between calls.
 */
#include "Core/Widget/NodeUtils.h"

#include "engine/input/Touch.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "engine/text/Label.h"
#include "engine/ui/MenuItemImage.h"

bool NodeUtils::isAncestorsVisible(const engine::Node* node)
{
    if (node == nullptr) {
        return false;
    }
    // The walk starts at the node itself and climbs parent by parent, so one hidden ancestor is
    // enough to answer false.
    for (const engine::Node* at = node; at != nullptr; at = at->getParent()) {
        if (!at->isVisible()) {
            return false;
        }
    }
    return true;
}

void NodeUtils::setGlobalZOrderRecursively(engine::Node* node, float globalZOrder)
{
    if (node == nullptr) {
        return;
    }
    node->setGlobalZOrder(globalZOrder);
    // Every descendant gets the same value, not an offset from its parent's. Children added after
    // this call are not covered by it.
    for (engine::Node* child : node->getChildren()) {
        setGlobalZOrderRecursively(child, globalZOrder);
    }
}

bool NodeUtils::containsTouch(const engine::Node* node, const engine::Touch* touch)
{
    if (node == nullptr || touch == nullptr) {
        return false;
    }
    const engine::Size& size = node->getContentSize();
    // The touch is converted into the node's own space so that it can be compared with a rectangle
    // starting at 0, 0. Visibility plays no part here.
    return engine::Rect(0.0f, 0.0f, size.width, size.height).containsPoint(node->convertToNodeSpace(touch->getLocation()));
}

bool NodeUtils::setMenuItemImageFrames(engine::MenuItemImage* item, const std::string& file)
{
    if (item == nullptr) {
        return false;
    }
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
    if (texture == nullptr) {
        return false;
    }
    const engine::Rect whole(engine::Vec2::ZERO, texture->getContentSize());
    item->setNormalSpriteFrame(engine::SpriteFrame::createWithTexture(texture, whole));
    item->setSelectedSpriteFrame(engine::SpriteFrame::createWithTexture(texture, whole));
    item->setDisabledSpriteFrame(engine::SpriteFrame::createWithTexture(texture, whole));
    return true;
}

void NodeUtils::setVisibleIfAny(engine::Node* node, bool visible)
{
    if (node != nullptr) {
        node->setVisible(visible);
    }
}

void NodeUtils::setStringIfAny(engine::Label* label, const std::string& text)
{
    if (label != nullptr) {
        label->setString(text);
    }
}
