/*
 * Adds the ticket values to what the unit list reads; a null reply still goes to the base class
 * but leaves both values unchanged.
 */
#include "UnitMenu/Sell/QOXSellListDataSource.h"

#include "Core/Json/KWJSON.h"

QOXSellListDataSource::~QOXSellListDataSource() = default;

bool QOXSellListDataSource::init()
{
    return QOXUnitListDataSource::init();
}

void QOXSellListDataSource::setup(KWJSON* json)
{
    QOXUnitListDataSource::setup(json);
    if (json == nullptr) {
        return;
    }
    _ticketCount = json->getIntegerByKey("ticket_num", 0);
    _ticketOpen = json->getIntegerByKey("ticket_open", 0);
}
