#pragma once

#include "Classes/QOX/PageMenu/MenuPageTestFixture.h"

#include "Debug/Menu/MenuCell.h"
#include "Debug/Menu/MenuHeader.h"
#include "Debug/Menu/MenuLayer.h"
#include "Debug/Menu/MenuList.h"
#include "Debug/Scene.h"
#include "support/NodeSearch.h"
#include "support/TouchInjector.h"

#include "engine/scene/Node.h"
#include "engine/ui/MenuItemLabel.h"
#include "engine/ui/TableView.h"

#include <gtest/gtest.h>

// A debug page test: the menu page world of MenuPageTestFixture (640 x 960 design, the server's
// resource half on the search paths) with a finger, and debug pages opened as every debug tool
// opens them, through Debug::Scene::changePageById. Frames run at 1/60 s.
class DebugSceneTestFixture : public MenuPageTestFixture {
public:
    // Time enough for a row's "OK ?" mark to grow fully (0.2 s) or to shrink away (0.1 s).
    static constexpr double kMarkSettled = 0.3;

    // The debug page of the id as the debug scene shows it; null (and a failure) when it never does.
    QOXPageLayer* openDebugPage(int pageId)
    {
        Debug::Scene* scene = Debug::Scene::changePageById(pageId);
        EXPECT_NE(scene, nullptr) << "no debug scene for page " << pageId;
        if (scene == nullptr) {
            return nullptr;
        }
        return waitForPage(pageId);
    }
    template <typename Page> Page* openDebugPageAs(int pageId)
    {
        auto* page = dynamic_cast<Page*>(openDebugPage(pageId));
        EXPECT_NE(page, nullptr) << "debug page " << pageId << " is not of the class asked for";
        return page;
    }

    // The debug scene on screen, or null.
    static Debug::Scene* debugScene() { return dynamic_cast<Debug::Scene*>(shownScene()); }

    // The cell that shows the row now, or null.
    static Debug::MenuCell* rowCell(const Debug::MenuLayer* menu, int row)
    {
        Debug::MenuList* list = menu != nullptr ? menu->getList() : nullptr;
        engine::TableView* table = list != nullptr ? list->getTable() : nullptr;
        return table != nullptr ? dynamic_cast<Debug::MenuCell*>(table->cellAtIndex(row)) : nullptr;
    }
    // A tap in the middle of the row's band.
    bool tapRow(const Debug::MenuLayer* menu, int row)
    {
        Debug::MenuCell* cell = rowCell(menu, row);
        EXPECT_NE(cell, nullptr) << "row " << row << " is not on screen";
        return cell != nullptr && _touches.tap(cell->getBackground());
    }
    // The two taps that run a row: the first, time for its mark to grow, the second.
    bool runRow(const Debug::MenuLayer* menu, int row)
    {
        if (!tapRow(menu, row)) {
            return false;
        }
        _driver.stepSeconds(kMarkSettled);
        return tapRow(menu, row);
    }
    // The title bar's "BACK" button.
    static engine::MenuItemLabel* backButton(const Debug::MenuLayer* menu)
    {
        Debug::MenuHeader* header = menu != nullptr ? menu->getHeader() : nullptr;
        return dynamic_cast<engine::MenuItemLabel*>(testsupport::findNode(
            header, [](engine::Node* node) { return dynamic_cast<engine::MenuItemLabel*>(node) != nullptr; }));
    }

    testsupport::TouchInjector _touches{_driver};
};
