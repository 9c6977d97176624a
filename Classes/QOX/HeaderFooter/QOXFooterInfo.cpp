#include "QOX/HeaderFooter/QOXFooterInfo.h"

void QOXFooterInfo::setParameter(engine::Dictionary* footer)
{
    if (!footer) {
        return;
    }
}
