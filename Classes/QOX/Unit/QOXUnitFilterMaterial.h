/*
 * Stateless rule that takes every material kind alike; QOXUnitFilterMaterialType is the one that
 * tells them apart.
 */
#pragma once

#include "QOX/Unit/QOXUnitFilter.h"

// Training materials.
class QOXUnitFilterMaterial : public QOXUnitFilter {
public:
    ENGINE_CREATE_FUNC(QOXUnitFilterMaterial)

    QOXUnitFilterMaterial() = default;
    ~QOXUnitFilterMaterial() override = default;

    bool init() { return true; }
    bool isValid(QOXUnit* unit) override;
};
