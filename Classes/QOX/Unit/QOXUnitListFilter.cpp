/*
 * Stores the picked values widened to long and searches them linearly, so an empty list contains
 * nothing.
 */
#include "QOX/Unit/QOXUnitListFilter.h"

#include <algorithm>

void QOXUnitListFilter::setCommonIds(const std::vector<int>& ids)
{
    _values.assign(ids.begin(), ids.end());
}

bool QOXUnitListFilter::contains(long value) const
{
    return std::find(_values.begin(), _values.end(), value) != _values.end();
}
