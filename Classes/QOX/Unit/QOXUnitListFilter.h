#pragma once

#include "QOX/Unit/QOXUnitFilter.h"

#include <vector>

// A filter over a list of values the player picked (attributes, rarities, material kinds, skill
// ids); the list is empty when the filter is made.
class QOXUnitListFilter : public QOXUnitFilter {
public:
    ~QOXUnitListFilter() override = default;

    // Replaces the list.
    void setCommonIds(const std::vector<int>& ids);

protected:
    QOXUnitListFilter() = default;

    void add(long value) { _values.push_back(value); }
    bool contains(long value) const;
    bool isEmpty() const { return _values.empty(); }

private:
    std::vector<long> _values;
};
