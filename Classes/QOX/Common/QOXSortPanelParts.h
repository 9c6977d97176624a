#pragma once

#include "engine/layout/SelectorResolver.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Menu;
class Node;
class Scale9Sprite;
} // namespace engine

class KWMenu;

// What the unit and the equipment sort panels share: the grid of sort buttons and their order
// marks, the look of chosen filter buttons, the rule of the two switches of which one stays on,
// the folding away of a filter section, and the panel's hold on the touches that begin on it.
class QOXSortPanelParts {
public:
    QOXSortPanelParts() = delete;

    static constexpr const char* kButtonImagePrefix = "phtml/img/qox/sort/icon";
    // The order marks of a sort button's picture.
    static constexpr int kNoOrderMark = 0;
    static constexpr int kAscendingMark = 1;
    static constexpr int kDescendingMark = 2;
    // The sort buttons' grid: three a row from the top left button's centre.
    static constexpr float kButtonLeft = 120.0f;
    static constexpr float kButtonTop = 294.0f;
    static constexpr float kButtonColumnStep = 180.0f;
    static constexpr float kButtonRowStep = 80.0f;
    static constexpr int kButtonsPerRow = 3;
    // How far the sections move when one of them is folded away.
    static constexpr float kSectionShift = 24.0f;

    // A filter section of a panel and the tag it is folded away by.
    struct Section {
        engine::Node* node;
        int tag;
    };

    // "phtml/img/qox/sort/icon" + id + "_" + the order mark (none for kNoOrderMark) + ".png".
    static std::string buttonImage(int sortId, int orderMark);
    // One image button a sort id, tagged with it, calling `handler`, in the grid order; nothing
    // (and a log line under `logTag`) without a menu.
    static void addSortButtons(engine::Menu* menu, const std::vector<int>& ids, const engine::MenuItemHandler& handler,
                               const char* logTag);
    // Every button's selected picture becomes the mark of the direction, and each button is drawn
    // again in the state it has so the new picture shows at once.
    static void markOrder(engine::Menu* menu, bool descending);
    // The sort a tap on the button of `tappedId` leaves: the same id flips the direction, another
    // id is chosen largest first.
    static void chooseSort(int tappedId, int& sortId, bool& descending);

    // Every item of the menu whose tag is listed looks selected, every other unselected.
    static void selectTagged(engine::Menu* menu, const std::vector<int>& tags);
    // The tags of the menu's items, in child order, after those already in the list.
    static void appendTags(std::vector<int>& tags, const engine::Menu* menu);
    // A filter's look: its value's item alone, or for 0 the items of `whenAll` (every item when
    // that list is empty).
    static void showFilter(engine::Menu* menu, int value, const std::vector<int>& whenAll);
    // The value two switches leave: `none` when the filter already is `other`, else `other`.
    static int switchedValue(int other, int current, int none);

    // Folds away the section tagged `hiddenTag`: the sections before it move up by kSectionShift,
    // it is hidden, those after it move down by its height less kSectionShift, and the top node,
    // the window's height and the panel's height follow. Without such a section every section
    // moves up by kSectionShift and nothing else changes. Missing sections are passed over.
    static void foldSection(const std::vector<Section>& sections, int hiddenTag, engine::Node* topNode,
                            engine::Scale9Sprite* windowBg, engine::Node* panel);

    // A swallowing listener that claims the touches beginning inside the panel's own rectangle.
    static void claimTouchesInside(engine::Node* panel);
    // Removes every listener registered for the panel.
    static void releaseTouches(engine::Node* panel);
    // Gives each item its tag; missing items are passed over.
    static void tagItems(std::initializer_list<std::pair<engine::Node*, int>> items);
    // The menus fire as soon as a finger goes down on an item; missing menus are passed over.
    static void fireOnDown(std::initializer_list<KWMenu*> menus);
};
