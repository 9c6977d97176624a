#include "QOX/HeaderFooter/QOXHeaderInfo.h"

void QOXHeaderInfo::setParameter(engine::Dictionary* header)
{
    if (!header) {
        return;
    }
}
