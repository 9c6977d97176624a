/*
 * Lays out sort buttons, keeps their look in step with the chosen sort, shows filter choices and
 * folds sections of a panel. Item tags tie these steps together: addSortButtons stores the sort id
 * as the tag, markOrder rebuilds the picture name from it, and selectTagged matches filter values
 * against it. Tags therefore have to be in place before a look is applied. The functions hold no
 * state; the sort, the direction and the nodes stay with the caller.
 */
#include "QOX/Common/QOXSortPanelParts.h"

#include "Core/Widget/KWMenu.h"
#include "Core/Widget/NodeUtils.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"

#include <algorithm>

// The underscore stays even without a mark: sort id 5 gives "icon5_.png" unmarked and
// "icon5_2.png" for descending, both after the folder path.
std::string QOXSortPanelParts::buttonImage(int sortId, int orderMark)
{
    std::string file = kButtonImagePrefix + std::to_string(sortId) + "_";
    if (orderMark != kNoOrderMark) {
        file += std::to_string(orderMark);
    }
    return file + ".png";
}

void QOXSortPanelParts::addSortButtons(engine::Menu* menu, const std::vector<int>& ids,
                                       const engine::MenuItemHandler& handler, const char* logTag)
{
    if (!menu) {
        engine::Log::warning(logTag, "no sort menu to put the sort buttons in");
        return;
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int id = ids[i];
        const std::string image = buttonImage(id, kNoOrderMark);
        engine::MenuItemImage* button = engine::MenuItemImage::create(image, image, image, handler);
        if (!button) {
            engine::Log::warning(logTag, "no sort button for sort id " + std::to_string(id));
            continue;
        }
        button->setTag(id);
        // The cell follows from the index in the list, not from the buttons made so far, so a
        // button that fails leaves its cell empty. Index 4 falls in column 1, row 1, which is x =
        // 120 + 180 = 300 and y = 294 - 80 = 214.
        const auto column = static_cast<float>(static_cast<int>(i) % kButtonsPerRow);
        const auto row = static_cast<float>(static_cast<int>(i) / kButtonsPerRow);
        button->setPosition(engine::Vec2(kButtonLeft + kButtonColumnStep * column, kButtonTop - kButtonRowStep * row));
        menu->addChild(button);
    }
}

void QOXSortPanelParts::markOrder(engine::Menu* menu, bool descending)
{
    if (!menu) {
        return;
    }
    for (engine::Node* child : menu->getChildren()) {
        // Every image item in the menu is taken for a sort button and its tag for a sort id, so an
        // image item with another meaning does not belong in this menu.
        auto* button = dynamic_cast<engine::MenuItemImage*>(child);
        if (!button) {
            continue;
        }
        button->setSelectedImage(
            engine::Sprite::create(buttonImage(button->getTag(), descending ? kDescendingMark : kAscendingMark)));
        if (button->isSelected()) {
            button->selected();
        } else {
            button->unselected();
        }
    }
}

// Changes the caller's sort in place. From id 3 descending, a tap on 3 gives 3 ascending, while a
// tap on 5 gives 5 descending.
void QOXSortPanelParts::chooseSort(int tappedId, int& sortId, bool& descending)
{
    if (tappedId == sortId) {
        descending = !descending;
        return;
    }
    sortId = tappedId;
    descending = true;
}

// Sets the look of the whole menu, not just of the listed items: an empty list leaves all its
// items unselected.
void QOXSortPanelParts::selectTagged(engine::Menu* menu, const std::vector<int>& tags)
{
    if (!menu) {
        return;
    }
    for (engine::Node* child : menu->getChildren()) {
        auto* item = dynamic_cast<engine::MenuItem*>(child);
        if (!item) {
            continue;
        }
        if (std::find(tags.begin(), tags.end(), item->getTag()) != tags.end()) {
            item->selected();
        } else {
            item->unselected();
        }
    }
}

void QOXSortPanelParts::appendTags(std::vector<int>& tags, const engine::Menu* menu)
{
    if (!menu) {
        return;
    }
    for (engine::Node* child : menu->getChildren()) {
        if (dynamic_cast<engine::MenuItem*>(child)) {
            tags.push_back(child->getTag());
        }
    }
}

void QOXSortPanelParts::showFilter(engine::Menu* menu, int value, const std::vector<int>& whenAll)
{
    // The value 0 stands for no single choice, so an item tagged 0 cannot be picked out alone
    // through this function.
    if (value != 0) {
        selectTagged(menu, {value});
        return;
    }
    if (!whenAll.empty()) {
        selectTagged(menu, whenAll);
        return;
    }
    std::vector<int> every;
    appendTags(every, menu);
    selectTagged(menu, every);
}

// With none = 0 and other = 2, a current value of 2 gives 0, and a current value of 1 gives 2.
int QOXSortPanelParts::switchedValue(int other, int current, int none)
{
    return current == other ? none : other;
}

// The list order decides which sections count as before or after the hidden one. For sections A, B
// and C with B hidden and 124 high, the gap is 124 - 24 = 100: A rises by 24, C drops by 100, and
// the window and panel become 100 lower. Moves start from the current positions, so a second call
// on the same nodes adds to the first.
void QOXSortPanelParts::foldSection(const std::vector<Section>& sections, int hiddenTag, engine::Node* topNode,
                                    engine::Scale9Sprite* windowBg, engine::Node* panel)
{
    bool passed = false;
    float gap = 0.0f;
    for (const Section& section : sections) {
        if (!section.node) {
            continue;
        }
        section.node->setTag(section.tag);
        if (section.tag == hiddenTag) {
            passed = true;
            section.node->setVisible(false);
            gap = section.node->getContentSize().height - kSectionShift;
        } else if (!passed) {
            section.node->setPositionY(section.node->getPositionY() + kSectionShift);
        } else {
            section.node->setPositionY(section.node->getPositionY() - gap);
        }
    }
    // Without a hidden section there is no gap to take off, so the top node, the window and the
    // panel keep their place and size.
    if (!passed) {
        return;
    }
    if (topNode) {
        topNode->setPositionY(topNode->getPositionY() - gap);
    }
    if (windowBg) {
        const engine::Size size = windowBg->getPreferredSize();
        windowBg->setPreferredSize(engine::Size(size.width, size.height - gap));
    }
    if (panel) {
        const engine::Size size = panel->getContentSize();
        panel->setContentSize(engine::Size(size.width, size.height - gap));
    }
}

void QOXSortPanelParts::claimTouchesInside(engine::Node* panel)
{
    if (!panel) {
        return;
    }
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, and swallowing then keeps it from the listeners after this
    // one; a touch outside returns false and travels on.
    listener->onTouchBegan = [panel](engine::Touch* touch, engine::Event*) {
        return NodeUtils::containsTouch(panel, touch);
    };
    // The panel is the listener's target, which is what releaseTouches later removes it by.
    panel->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, panel);
}

void QOXSortPanelParts::releaseTouches(engine::Node* panel)
{
    if (panel) {
        panel->getEventDispatcher()->removeEventListenersForTarget(panel);
    }
}

// For menu items, these are the tags that selectTagged and appendTags read, so they are given
// before showFilter is used.
void QOXSortPanelParts::tagItems(std::initializer_list<std::pair<engine::Node*, int>> items)
{
    for (const auto& [item, tag] : items) {
        if (item) {
            item->setTag(tag);
        }
    }
}

void QOXSortPanelParts::fireOnDown(std::initializer_list<KWMenu*> menus)
{
    for (KWMenu* menu : menus) {
        if (menu) {
            menu->setMenuTouchMode(KWMenu::TOUCH_MODE_FIRE_ON_DOWN);
        }
    }
}
