#include "QOX/HeaderFooter/QOXHeader.h"

QOXHeader* QOXHeader::createFromCcbi()
{
    return create();
}

void QOXHeader::setup(QOXHeaderInfo* info)
{
    if (!info) {
        return;
    }
    _dataSource = info;
    setSwallowTouches(true);
}
