#pragma once

#include "Core/Scene/SceneDef.h"
#include "Core/Scene/SceneManager.h"
#include "Debug/Menu/MenuLayer.h"
#include "Debug/Scene.h"

#include <span>

namespace Debug {

// One row of a menu that only lists rows and jumps: its tag, its caption and what choosing it does.
// A menu keeps its rows in one table, so the rows shown and the actions run can never drift apart.
template <class Menu> struct MenuRow {
    unsigned int tag;
    const char* caption;
    void (*action)(Menu& menu);

    // The plain jumps: a scene in place of the running one (no transition), a debug page.
    template <scene_def::SceneId Id> static void showScene(Menu&) { SceneManager::sharedManager()->replace(Id); }
    template <int PageId> static void showDebugPage(Menu&) { Scene::changePageById(PageId); }

    // Lists the rows in table order, once: rows the menu listed before go first, so a page that
    // enters the stage again does not show them twice.
    static void listIn(Menu& menu, std::span<const MenuRow> rows)
    {
        menu.clearAllItem();
        for (const MenuRow& row : rows) {
            menu.addItem(MenuLayer::Item(row.tag, row.caption));
        }
    }

    // Runs the action of the row with the item's tag; nothing for a tag of no row (the "no item"
    // of a lookup past the end).
    static void runIn(Menu& menu, std::span<const MenuRow> rows, const MenuLayer::Item& item)
    {
        for (const MenuRow& row : rows) {
            if (row.tag == item.tag) {
                row.action(menu);
                return;
            }
        }
    }
};

} // namespace Debug
