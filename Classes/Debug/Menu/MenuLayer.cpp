#include "Debug/Menu/MenuLayer.h"

#include "Debug/Menu/MenuCell.h"
#include "Debug/Menu/MenuHeader.h"
#include "Debug/Menu/MenuList.h"

#include "engine/base/Color.h"
#include "engine/platform/Log.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

namespace Debug {

namespace {
constexpr const char* kTag = "Debug::MenuLayer";
constexpr engine::Color4B kPageColor{32, 32, 32, 255};

MenuLayer::Item noItem()
{
    return MenuLayer::Item(static_cast<unsigned int>(-1), "no item");
}
} // namespace

MenuLayer::~MenuLayer()
{
    clearAllItem();
    // The list and the bar may outlive the page (the engine may still hold them this frame).
    if (_list != nullptr) {
        _list->setObserver(nullptr);
    }
    if (_header != nullptr) {
        _header->setListener(nullptr);
    }
}

bool MenuLayer::init()
{
    if (!QOXPageLayer::init()) {
        return false;
    }
    initBG();
    initList();
    initHeader();
    return true;
}

void MenuLayer::initBG()
{
    const engine::Size size = getContentSize();
    engine::LayerColor* background = engine::LayerColor::create(kPageColor, size.width, size.height);
    if (background == nullptr) {
        engine::Log::error(kTag, "the page's background cannot be made");
        return;
    }
    background->setPosition(engine::Vec2::ZERO);
    addChild(background);
}

void MenuLayer::initList()
{
    MenuList* list = MenuList::create();
    if (list == nullptr) {
        engine::Log::error(kTag, "the list cannot be made; the menu shows no rows");
        return;
    }
    const engine::Size size = getContentSize();
    list->setObserver(this);
    list->setContentSize(engine::Size(size.width, size.height - kHeaderHeight));
    list->setPosition(engine::Vec2::ZERO);
    addChild(list);
    _list = list;
}

void MenuLayer::initHeader()
{
    const engine::Size page = getContentSize();
    const engine::Size bar = getHeaderSize();
    const engine::Rect rect((page.width - bar.width) / 2.0f, page.height - bar.height, bar.width, bar.height);
    MenuHeader* header = MenuHeader::create(rect, getPageTitle());
    if (header == nullptr) {
        engine::Log::error(kTag, "the title bar cannot be made; the menu has no title and no way back");
        return;
    }
    header->setListener(this);
    addChild(header);
    _header = header;
}

void MenuLayer::onEnter()
{
    QOXPageLayer::onEnter();
    setupItems();
    reloadItems();
}

engine::Size MenuLayer::getHeaderSize() const
{
    return engine::Size(getContentSize().width, kHeaderHeight);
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

void MenuLayer::reloadItems()
{
    if (_list != nullptr) {
        _list->reload();
    }
}

// ---- the list's rows ----------------------------------------------------------------------------

ssize_t MenuLayer::numberOfCellsInTableView(QOXTableLayer* /*layer*/)
{
    return static_cast<ssize_t>(_items.size());
}

engine::Size MenuLayer::tableCellSizeAtIndex(QOXTableLayer* layer, ssize_t /*idx*/)
{
    engine::TableView* table = layer != nullptr ? layer->getTable() : nullptr;
    if (table == nullptr) {
        return engine::Size(0.0f, 0.0f);
    }
    return engine::Size(table->getViewSize().width, kRowHeight);
}

engine::TableViewCell* MenuLayer::tableCellAtIndex(QOXTableLayer* layer, ssize_t idx)
{
    engine::TableView* table = layer != nullptr ? layer->getTable() : nullptr;
    auto* cell = table != nullptr ? dynamic_cast<MenuCell*>(table->dequeueCell()) : nullptr;
    if (cell == nullptr) {
        cell = MenuCell::create();
    }
    if (cell == nullptr) {
        engine::Log::error(kTag, "a row cannot be made");
        return nullptr;
    }
    const Item item = idx >= 0 ? getItemByIndex(static_cast<unsigned int>(idx)) : noItem();
    setupCell(static_cast<int>(idx), tableCellSizeAtIndex(layer, idx), cell, item);
    return cell;
}

void MenuLayer::setupCell(int index, const engine::Size& size, MenuCell* cell, const Item& item)
{
    if (cell == nullptr) {
        return;
    }
    MenuCell::Parameter parameter;
    parameter.index = index;
    parameter.tag = static_cast<int>(item.tag);
    parameter.size = size;
    parameter.title = item.title;
    parameter.fontSize = kRowFontSize;
    cell->setup(parameter);
}

void MenuLayer::tableCellTouched(QOXTableLayer* /*layer*/, engine::TableViewCell* touched)
{
    auto* cell = dynamic_cast<MenuCell*>(touched);
    if (cell == nullptr) {
        return;
    }
    if (!cell->isSelected()) {
        if (_list != nullptr) {
            _list->unSelectAll();
        }
        cell->select();
        return;
    }
    const Item item = getItemByTag(static_cast<unsigned int>(cell->getParameter().tag));
    if (_list != nullptr) {
        _list->unSelectAll();
    }
    // The row's action may change the page; the page stays alive until it has returned.
    engine::RefPtr<MenuLayer> keep(this);
    chosenItem(item);
}

void MenuLayer::back(MenuHeader* /*header*/)
{
    backToPrevPage();
}

} // namespace Debug
