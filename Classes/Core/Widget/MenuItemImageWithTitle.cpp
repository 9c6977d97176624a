/*
 * Puts a text title on an animated image menu item. setupLabel() makes the label and
 * replaceTitleLabel() swaps it in under a fixed tag, which is how getLabel() finds it again, so no
 * pointer is kept.
 */
#include "Core/Widget/MenuItemImageWithTitle.h"

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/platform/FileUtils.h"
#include "engine/text/Label.h"
#include "engine/text/TTFConfig.h"

MenuItemImageWithTitle::~MenuItemImageWithTitle() = default;

void MenuItemImageWithTitle::setupLabel(const std::string& title, const std::string& font, float size)
{
    engine::Label* label = engine::FileUtils::getInstance()->isFileExist(font)
                               ? engine::Label::createWithTTF(engine::TTFConfig(font, size), title)
                               : engine::Label::createWithSystemFont(title, font, size);
    if (label) {
        const engine::Size& itemSize = getContentSize();
        label->setColor(engine::Color3B::WHITE);
        // The label's box covers the item from its lower left corner, and the alignment centres
        // the text in it. The size is read once, so call setupLabel() again after the item's size
        // changes.
        label->setDimensions(itemSize.width, itemSize.height);
        label->setAnchorPoint(engine::Vec2::ZERO);
        label->setPosition(engine::Vec2::ZERO);
        label->setAlignment(engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    }
    replaceTitleLabel(label);
}

engine::Label* MenuItemImageWithTitle::getLabel() const
{
    return getChildByTag<engine::Label>(kTagTitleLabel);
}

void MenuItemImageWithTitle::replaceTitleLabel(engine::Label* label)
{
    // The old label goes first so that the tag belongs to one title at a time; a null label just
    // clears the title.
    removeChildByTag(kTagTitleLabel);
    if (label) {
        addChild(label, 0, kTagTitleLabel);
    }
}
