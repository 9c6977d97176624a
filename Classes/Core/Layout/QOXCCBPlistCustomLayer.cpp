#include "Core/Layout/QOXCCBPlistCustomLayer.h"

#include "Core/Json/DataConverter.h"
#include "Core/Layout/QOXCCBPlistCustomLayerLoader.h"
#include "Core/Layout/QOXCCBPlistCustomLayerObserver.h"
#include "Core/Widget/MenuItemAnimationImageLoader.h"
#include "QOX/Common/QOXBadge.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TextureCache.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include <cstdlib>

namespace {

constexpr const char* kTag = "QOXCCBPlistCustomLayer";

// The entry's data when it is a non-empty text, else empty.
std::string imagePathOf(const QOXPageLayoutPlist::ConfigPlistParam& entry)
{
    return DataConverter::toString(entry.data, "");
}

} // namespace

QOXCCBPlistCustomLayer* QOXCCBPlistCustomLayer::createFromCcbi(const QOXPageLayoutPlist::ConfigPlistParam& entry)
{
    const std::string path = imagePathOf(entry);
    if (path.empty()) {
        engine::Log::warning(kTag, "createFromCcbi: the entry \"" + entry.key + "\" names no layout file");
        return nullptr;
    }
    CCBCustomLayer* root =
        CCBCustomLayer::createFromCcbi(path,
                                       {{kLoaderName, QOXCCBPlistCustomLayerLoader::create()},
                                        {"MenuItemAnimationImage", MenuItemAnimationImageLoader::create()}},
                                       nullptr, engine::Size::ZERO);
    auto* layer = dynamic_cast<QOXCCBPlistCustomLayer*>(root);
    if (!layer) {
        if (root) {
            engine::Log::warning(kTag, "createFromCcbi: the root of " + path + " is no QOXCCBPlistCustomLayer");
        }
        return nullptr;
    }
    layer->initAtLoaded();
    return layer;
}

QOXCCBPlistCustomLayer::~QOXCCBPlistCustomLayer() = default;

engine::MenuItemHandler QOXCCBPlistCustomLayer::onResolveMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName)
{
    if (target != this || selectorName != kPageButtonSelector) {
        return {};
    }
    return [this](engine::Ref* sender) { actionOfPageButton(sender); };
}

engine::ControlHandler QOXCCBPlistCustomLayer::onResolveControlSelector(engine::Ref* target,
                                                                        const std::string& selectorName)
{
    if (target != this || selectorName != kPageButtonSelector) {
        return {};
    }
    return [this](engine::Ref* sender, int controlEvent) { actionOfPageButton(sender, controlEvent); };
}

void QOXCCBPlistCustomLayer::initAtLoaded()
{
}

void QOXCCBPlistCustomLayer::actionOfPageButton(engine::Ref* sender)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!_observer || !node) {
        return;
    }
    _observer->actionOfPageButton(sender, node->getTag());
}

void QOXCCBPlistCustomLayer::actionOfPageButton(engine::Ref* sender, int controlEvent)
{
    (void)controlEvent;
    actionOfPageButton(sender);
}

void QOXCCBPlistCustomLayer::setupPlistParam(const QOXPageLayoutPlist::ConfigPlistParam& entry)
{
    setupPlistParam(this, entry);
}

void QOXCCBPlistCustomLayer::setupPlistParam(engine::Node* node, const QOXPageLayoutPlist::ConfigPlistParam& entry)
{
    if (!node || entry.tag == -1) {
        return;
    }
    engine::Node* child = node->getChildByTag(entry.tag);
    if (!child) {
        return;
    }
    if (auto* label = dynamic_cast<engine::Label*>(child)) {
        label->setString(entry.data2text());
        return;
    }
    if (dynamic_cast<engine::Sprite*>(child)) {
        fillSprite(child, imagePathOf(entry));
        return;
    }
    if (dynamic_cast<engine::ControlButton*>(child)) {
        fillControlButton(child, imagePathOf(entry));
        return;
    }
    if (dynamic_cast<engine::MenuItemImage*>(child)) {
        fillMenuItemImage(child, imagePathOf(entry));
        return;
    }
    if (dynamic_cast<engine::Menu*>(child)) {
        fillMenu(child, entry.data);
    }
}

void QOXCCBPlistCustomLayer::fillSprite(engine::Node* child, const std::string& image)
{
    if (image.empty()) {
        return;
    }
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(image);
    if (!texture) {
        return;
    }
    auto* sprite = static_cast<engine::Sprite*>(child);
    sprite->setTexture(texture);
    sprite->setTextureRect(engine::Rect(engine::Vec2::ZERO, texture->getContentSize()));
}

void QOXCCBPlistCustomLayer::fillControlButton(engine::Node* child, const std::string& image)
{
    if (image.empty()) {
        return;
    }
    auto* button = static_cast<engine::ControlButton*>(child);
    using State = engine::Control::State;
    for (State state : {State::NORMAL, State::HIGH_LIGHTED, State::DISABLED}) {
        if (engine::Scale9Sprite* background = engine::Scale9Sprite::create(image)) {
            button->setBackgroundSpriteForState(background, state);
        }
    }
}

void QOXCCBPlistCustomLayer::fillMenuItemImage(engine::Node* child, const std::string& image)
{
    if (image.empty()) {
        return;
    }
    auto* item = static_cast<engine::MenuItemImage*>(child);
    const engine::Rect rect(engine::Vec2::ZERO, item->getContentSize());
    engine::SpriteFrame* normal = engine::SpriteFrame::create(image, rect);
    engine::SpriteFrame* selected = engine::SpriteFrame::create(image, rect);
    engine::SpriteFrame* disabled = engine::SpriteFrame::create(image, rect);
    // A picture that does not load leaves the item its own images rather than none.
    if (!normal || !selected || !disabled) {
        return;
    }
    item->setNormalSpriteFrame(normal);
    item->setSelectedSpriteFrame(selected);
    item->setDisabledSpriteFrame(disabled);
}

void QOXCCBPlistCustomLayer::fillMenu(engine::Node* menu, engine::Ref* items)
{
    auto* list = dynamic_cast<engine::Array*>(items);
    if (!list) {
        return;
    }
    for (std::size_t i = 0; i < list->count(); ++i) {
        auto* item = dynamic_cast<engine::Dictionary*>(list->getObjectAtIndex(i));
        if (!item) {
            continue;
        }
        QOXPageLayoutPlist::ConfigPlistParam itemEntry;
        itemEntry.tag = DataConverter::toInt(item->objectForKey("tag"), 0);
        itemEntry.type = DataConverter::toString(item->objectForKey("type"), "");
        itemEntry.data = DataConverter::toStringObject(item->objectForKey("data"));
        setupPlistParam(menu, itemEntry);
    }
}

void QOXCCBPlistCustomLayer::setupBadge(engine::Dictionary* badges)
{
    setupBadge(badges, nullptr);
}

void QOXCCBPlistCustomLayer::setupBadge(engine::Dictionary* badges, engine::Dictionary* placements)
{
    if (!badges) {
        return;
    }
    for (const std::string& key : badges->keys()) {
        const std::string text = DataConverter::toString(badges->objectForKey(key), "");
        if (key.empty() || text.empty()) {
            continue;
        }
        engine::Node* target = getChildByTag(std::atoi(key.c_str()));
        if (!target) {
            continue;
        }
        QOXBadge* badge = QOXBadge::create();
        if (!badge) {
            continue;
        }
        badge->setText(text);
        badge->setValidImage(true);
        auto* placement = placements ? dynamic_cast<engine::Dictionary*>(placements->objectForKey(key)) : nullptr;
        if (placement) {
            if (engine::Ref* x = placement->objectForKey("x")) {
                badge->setPositionX(DataConverter::toFloat(x, 0.0f));
            }
            if (engine::Ref* y = placement->objectForKey("y")) {
                badge->setPositionY(DataConverter::toFloat(y, 0.0f));
            }
            if (engine::Ref* blue = placement->objectForKey("blue")) {
                badge->setValidBlueImage(DataConverter::toBool(blue, false));
            }
            if (engine::Node* background = badge->getBG()) {
                engine::Size size = background->getContentSize();
                if (engine::Ref* width = placement->objectForKey("w")) {
                    size.width = DataConverter::toFloat(width, size.width);
                }
                if (engine::Ref* height = placement->objectForKey("h")) {
                    size.height = DataConverter::toFloat(height, size.height);
                }
                background->setContentSize(size);
            }
        }
        target->addChild(badge);
    }
}
