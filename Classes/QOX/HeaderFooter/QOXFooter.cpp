#include "QOX/HeaderFooter/QOXFooter.h"

QOXFooter* QOXFooter::createFromCcbi()
{
    return create();
}

void QOXFooter::setup(QOXFooterInfo* info)
{
    if (!info) {
        return;
    }
    _dataSource = info;
    setSwallowTouches(true);
}
