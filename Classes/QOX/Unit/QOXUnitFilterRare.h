/*
 * Adds a typed way to fill the inherited value list, which isValid compares with the rarity in the
 * unit's master data.
 */
#pragma once

#include "QOX/Unit/QOXUnitListFilter.h"

// Units of the picked rarities.
class QOXUnitFilterRare : public QOXUnitListFilter {
public:
    ENGINE_CREATE_FUNC(QOXUnitFilterRare)

    QOXUnitFilterRare() = default;
    ~QOXUnitFilterRare() override = default;

    bool init() { return true; }
    void addRare(int value) { add(value); }
    bool isValid(QOXUnit* unit) override;
};
