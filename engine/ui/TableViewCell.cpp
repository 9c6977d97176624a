/*
 * Creates cells and puts their row index in dumps, -1 while none is set.
 */
#include "engine/ui/TableViewCell.h"

#include "engine/base/Ref.h"

namespace engine {

TableViewCell* TableViewCell::create()
{
    return createWithInit<TableViewCell>();
}

std::string TableViewCell::getDumpExtra() const
{
    return " idx=" + std::to_string(_idx);
}

} // namespace engine
