/*
 * Adds a typed way to fill the inherited value list, which isValid compares with the attribute in
 * the unit's master data.
 */
#pragma once

#include "QOX/Unit/QOXUnitListFilter.h"

// Units of the picked attributes.
class QOXUnitFilterAttr : public QOXUnitListFilter {
public:
    ENGINE_CREATE_FUNC(QOXUnitFilterAttr)

    QOXUnitFilterAttr() = default;
    ~QOXUnitFilterAttr() override = default;

    bool init() { return true; }
    void addAttribute(int value) { add(value); }
    bool isValid(QOXUnit* unit) override;
};
