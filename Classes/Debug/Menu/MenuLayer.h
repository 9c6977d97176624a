#pragma once

#include "Core/Widget/QOXTableLayerObserver.h"
#include "Debug/Menu/MenuHeader.h"
#include "Debug/Menu/MenuHeaderEventListener.h"
#include "Debug/Menu/MenuList.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace Debug {

class MenuCell;

// The base of the debug menu pages: a title bar over a list of text rows on a dark page. The first
// tap on a row slides "OK ?" in at its end; a second tap once the mark has fully appeared runs the
// row. A page lists its rows (setupItems, each time it enters), names its title, says what "BACK"
// does and runs the chosen row (chosenItem).
class MenuLayer : public QOXPageLayer, public QOXTableLayerObserver, public MenuHeaderEventListener {
public:
    static constexpr float kHeaderHeight = 100.0f;
    static constexpr float kRowHeight = 100.0f;
    static constexpr float kRowFontSize = 32.0f;

    struct Item {
        Item(unsigned int itemTag, std::string itemTitle) : tag(itemTag), title(std::move(itemTitle)) {}
        unsigned int tag;
        // Shown as it is; a line break gives a second line.
        std::string title;
    };

    MenuLayer() = default;
    ~MenuLayer() override;

    virtual void setupItems() = 0;
    virtual void chosenItem(const Item& item) = 0;
    // Nothing unless the page says where "BACK" leads.
    virtual void backToPrevPage() {}
    virtual std::string getPageTitle() const { return "Title"; }

    engine::TableViewCell* tableCellAtIndex(QOXTableLayer* layer, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(QOXTableLayer* layer) override;
    // The table's width by 100 for every row; zero without a table.
    engine::Size tableCellSizeAtIndex(QOXTableLayer* layer, ssize_t idx) override;
    // A tap on a confirmed row runs it; any other tap moves the confirmation to the tapped row.
    void tableCellTouched(QOXTableLayer* layer, engine::TableViewCell* cell) override;
    void back(MenuHeader* header) override;

    // The page base's init, then the background, the list and the title bar, drawn in that order.
    bool init() override;
    // The page base's entering, then the rows are listed and shown.
    void onEnter() override;

    void addItem(const Item& item) { _items.push_back(item); }
    void clearAllItem() { _items.clear(); }
    // Past the end: tag -1 (all bits set) and "no item".
    Item getItemByIndex(unsigned int index) const;
    // The first row of the tag; the "no item" row when none has it.
    Item getItemByTag(unsigned int tag) const;
    const std::vector<Item>& getItems() const { return _items; }
    // The list shows the rows as they are now.
    void reloadItems();

    // The page's width by 100.
    engine::Size getHeaderSize() const;
    // Fills the cell for the row at the index.
    virtual void setupCell(int index, const engine::Size& size, MenuCell* cell, const Item& item);

    // Null when it could not be made.
    MenuList* getList() const { return _list.get(); }
    MenuHeader* getHeader() const { return _header.get(); }

    std::string getDumpClassName() const override { return "Debug::MenuLayer"; }

protected:
    virtual void initBG();
    virtual void initList();
    virtual void initHeader();

private:
    engine::RefPtr<MenuList> _list;
    engine::RefPtr<MenuHeader> _header;
    std::vector<Item> _items;
};

} // namespace Debug
