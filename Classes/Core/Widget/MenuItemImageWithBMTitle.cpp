/*
 * Gives the titled menu item a bitmap-font label, handing it to the base class to take the old
 * title's place.
 */
#include "Core/Widget/MenuItemImageWithBMTitle.h"

#include "Core/Widget/KWLabel.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

MenuItemImageWithBMTitle::~MenuItemImageWithBMTitle() = default;

void MenuItemImageWithBMTitle::setupLabel(const std::string& title, const std::string& font, float size)
{
    KWLabel* label = KWLabel::createWithBMFont(title.c_str(), font.c_str(), static_cast<int>(size));
    if (label) {
        const engine::Size& itemSize = getContentSize();
        label->setColor(engine::Color3B::WHITE);
        label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        // An item of 200 x 80 puts the label's middle at (100, 40).
        label->setPosition(itemSize.width / 2.0f, itemSize.height / 2.0f);
    }
    replaceTitleLabel(label);
}
