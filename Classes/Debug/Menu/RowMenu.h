#pragma once

#include "Core/Scene/SceneDef.h"
#include "Core/Scene/SceneManager.h"
#include "Debug/Menu/MenuLayer.h"
#include "Debug/Scene.h"

#include <span>

namespace Debug {

// The base of the menus that only list rows and jump. A menu keeps its rows in one table (its
// static rows(): tag, caption and what choosing the row does, in the order shown) and names the
// debug page its "BACK" leads to (its kBackPageId), so the rows shown and the actions run can
// never drift apart.
template <class Menu> class RowMenu : public MenuLayer {
public:
    struct Row {
        unsigned int tag;
        const char* caption;
        void (*action)(Menu& menu);
    };

    // The rows in table order, once: rows listed before go first, so a page that enters the stage
    // again does not show them twice.
    void setupItems() override
    {
        clearAllItem();
        for (const Row& row : Menu::rows()) {
            addItem(Item(row.tag, row.caption));
        }
    }

    // The action of the row with the item's tag; nothing for a tag of no row (the "no item" of a
    // lookup past the end).
    void chosenItem(const Item& item) override
    {
        for (const Row& row : Menu::rows()) {
            if (row.tag == item.tag) {
                row.action(static_cast<Menu&>(*this));
                return;
            }
        }
    }

    void backToPrevPage() override { Scene::changePageById(Menu::kBackPageId); }

protected:
    // The plain jumps of a row: a scene in place of the running one (no transition), a debug page.
    template <scene_def::SceneId Id> static void showScene(Menu&) { SceneManager::sharedManager()->replace(Id); }
    template <int PageId> static void showDebugPage(Menu&) { Scene::changePageById(PageId); }
};

} // namespace Debug
