#include "Debug/Menu/MenuList.h"

#include "Debug/Menu/MenuCell.h"

#include "engine/base/Array.h"

namespace Debug {

MenuList::~MenuList() = default;

bool MenuList::init()
{
    return QOXTableLayer::init();
}

void MenuList::unSelectAll()
{
    engine::Array* cells = getUsedCells(getTable());
    if (cells == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < cells->count(); ++i) {
        if (auto* cell = dynamic_cast<MenuCell*>(cells->getObjectAtIndex(i))) {
            cell->unSelect();
        }
    }
}

} // namespace Debug
