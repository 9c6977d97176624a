/*
 * Turns the table sideways once the base class's onEnter has run, because the row's table is made
 * there.
 */
#include "Garden/Gardening/WareHouseShelf.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"

WareHouseShelf::~WareHouseShelf() = default;

void WareHouseShelf::onEnter()
{
    QOXTableLayer::onEnter();
    if (engine::TableView* table = getTable()) {
        table->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    }
}
