/*
 * Builds the row of dots and later moves the selection along it. The tags are the only link
 * between the two steps: fill numbers the dots from 1 and select looks for the index plus 1.
 */
#include "Core/Widget/PageDots.h"

#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

void PageDots::fill(engine::Menu* menu, int count, const Look& look, const engine::MenuItem::Callback& pressed)
{
    if (menu == nullptr) {
        return;
    }
    for (int j = 0; j < count; ++j) {
        engine::MenuItemImage* dot = engine::MenuItemImage::create(look.normalImage, look.selectedImage, pressed);
        if (dot == nullptr) {
            continue;
        }
        dot->setPosition(engine::Vec2(look.spacing * static_cast<float>(j), 0.0f));
        dot->setScale(look.scale);
        dot->setTag(j + 1);
        menu->addChild(dot);
        if (j == 0) {
            dot->selected();
        }
    }
    // Moves the row left by half its length: 5 dots at a spacing of 32 span 128, so x is -64.
    menu->setPosition(engine::Vec2(-static_cast<float>(count - 1) * look.spacing / 2.0f, 0.0f));
}

void PageDots::select(engine::Menu* menu, int dot)
{
    if (menu == nullptr) {
        return;
    }
    for (engine::Node* child : menu->getChildren()) {
        auto* item = dynamic_cast<engine::MenuItem*>(child);
        if (item == nullptr) {
            continue;
        }
        if (item->getTag() == dot + 1) {
            item->selected();
        } else {
            item->unselected();
        }
    }
}
