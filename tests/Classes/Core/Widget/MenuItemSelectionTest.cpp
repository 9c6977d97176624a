/*
 * Checks a helper that marks one image item of a menu as selected by its tag and deselects the
 * other image items. The test uses three items tagged 1 to 3 and a sprite that shares tag 2, then
 * calls the helper repeatedly on the same menu.
 */
#include "Core/Widget/MenuItemSelection.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include <gtest/gtest.h>

namespace {

class MenuItemSelectionTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Director::resetForTests(); }
    void TearDown() override
    {
        engine::AutoreleasePool::getInstance().clear();
        engine::Director::resetForTests();
    }
};

TEST_F(MenuItemSelectionTest, OnlyTheImageItemOfTheTagLooksSelected)
{
    engine::Menu* menu = engine::Menu::create();
    engine::MenuItemImage* items[3] = {engine::MenuItemImage::create(), engine::MenuItemImage::create(),
                                       engine::MenuItemImage::create()};
    for (int i = 0; i < 3; ++i) {
        items[i]->setTag(i + 1);
        menu->addChild(items[i]);
    }
    // A child that is no image item, under a tag an item could have, is left alone.
    engine::Sprite* other = engine::Sprite::create();
    other->setTag(2);
    menu->addChild(other);

    // The cases run in order and build on each other: selecting 3 must also clear 2, and tag 9,
    // which no item has, must clear 3 and leave nothing selected.
    const struct {
        int tag;
        bool selected[3];
    } cases[] = {{2, {false, true, false}}, {3, {false, false, true}}, {9, {false, false, false}}};
    for (const auto& c : cases) {
        MenuItemSelection::selectOnlyTagged(menu, c.tag);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(items[i]->isSelected(), c.selected[i]) << "tag " << c.tag << " item " << i + 1;
        }
    }
    // A null menu is accepted; the call only has to return.
    MenuItemSelection::selectOnlyTagged(nullptr, 1);
}

} // namespace
