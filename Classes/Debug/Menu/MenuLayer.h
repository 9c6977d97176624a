#pragma once

#include "Core/Widget/QOXTableLayerObserver.h"
#include "Debug/Menu/MenuHeaderEventListener.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>
#include <vector>

namespace Debug {

// The base of the debug menu pages: a title bar and a list of text rows, each row's action run on
// its second tap. A page lists its rows, names its title, says what "BACK" does and runs the
// chosen row.
// (Skeleton interface: the list, rows and bar are being built.)
class MenuLayer : public QOXPageLayer, public QOXTableLayerObserver, public MenuHeaderEventListener {
public:
    struct Item {
        Item(unsigned int itemTag, std::string itemTitle) : tag(itemTag), title(std::move(itemTitle)) {}
        unsigned int tag;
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
    engine::Size tableCellSizeAtIndex(QOXTableLayer* layer, ssize_t idx) override;
    void tableCellTouched(QOXTableLayer* layer, engine::TableViewCell* cell) override;
    void back(MenuHeader* header) override;

    bool init() override;
    void onEnter() override;

    void addItem(const Item& item) { _items.push_back(item); }
    void clearAllItem() { _items.clear(); }
    // Past the end: tag -1 (all bits set) and "no item".
    Item getItemByIndex(unsigned int index) const;
    Item getItemByTag(unsigned int tag) const;
    const std::vector<Item>& getItems() const { return _items; }
    void reloadItems();

    std::string getDumpClassName() const override { return "Debug::MenuLayer"; }

private:
    std::vector<Item> _items;
};

} // namespace Debug
