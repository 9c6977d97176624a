/*
 * Stateless rule that complements QOXUnitFilterMaterial: a real unit passes exactly one of the
 * two, null passes neither.
 */
#pragma once

#include "QOX/Unit/QOXUnitFilter.h"

// Ordinary units (no training material).
class QOXUnitFilterNotMaterial : public QOXUnitFilter {
public:
    ENGINE_CREATE_FUNC(QOXUnitFilterNotMaterial)

    QOXUnitFilterNotMaterial() = default;
    ~QOXUnitFilterNotMaterial() override = default;

    bool init() { return true; }
    bool isValid(QOXUnit* unit) override;
};
