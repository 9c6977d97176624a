#include "Debug/Menu/MenuLayer.h"

namespace Debug {

namespace {
MenuLayer::Item noItem() { return MenuLayer::Item(static_cast<unsigned int>(-1), "no item"); }
} // namespace

MenuLayer::~MenuLayer() = default;

engine::TableViewCell* MenuLayer::tableCellAtIndex(QOXTableLayer*, ssize_t) { return nullptr; }

ssize_t MenuLayer::numberOfCellsInTableView(QOXTableLayer*) { return static_cast<ssize_t>(_items.size()); }

engine::Size MenuLayer::tableCellSizeAtIndex(QOXTableLayer*, ssize_t) { return engine::Size(0, 0); }

void MenuLayer::tableCellTouched(QOXTableLayer*, engine::TableViewCell*) {}

void MenuLayer::back(MenuHeader*) { backToPrevPage(); }

bool MenuLayer::init() { return QOXPageLayer::init(); }

void MenuLayer::onEnter()
{
    QOXPageLayer::onEnter();
    setupItems();
    reloadItems();
}

MenuLayer::Item MenuLayer::getItemByIndex(unsigned int index) const
{
    return index < _items.size() ? _items[index] : noItem();
}

MenuLayer::Item MenuLayer::getItemByTag(unsigned int tag) const
{
    for (const Item& item : _items) {
        if (item.tag == tag) {
            return item;
        }
    }
    return noItem();
}

void MenuLayer::reloadItems() {}

} // namespace Debug
