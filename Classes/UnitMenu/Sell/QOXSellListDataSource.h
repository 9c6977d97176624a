#pragma once

#include "UnitMenu/List/QOXUnitListDataSource.h"

class KWJSON;

// What the sell page reads from its list reply on top of a unit list: how many summon tickets the
// player holds and whether selling earns tickets at all ("ticket_open" exactly 1).
class QOXSellListDataSource : public QOXUnitListDataSource {
public:
    ENGINE_CREATE_FUNC(QOXSellListDataSource)

    QOXSellListDataSource() = default;
    ~QOXSellListDataSource() override;

    bool init() override;
    // The unit list's keys, then "ticket_num" and "ticket_open" (0 when absent).
    void setup(KWJSON* json) override;

    virtual int getTicketCount() const { return _ticketCount; }
    bool isOpendTicket() const { return _ticketOpen == 1; }

private:
    int _ticketCount = 0;
    int _ticketOpen = 0;
};
