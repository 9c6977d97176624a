/*
 * Keeps the picked kinds in the inherited value list and compares them with mate_type, the field
 * that is 0 for ordinary units.
 */
#pragma once

#include "QOX/Unit/QOXUnitListFilter.h"

// Materials of the picked kinds.
class QOXUnitFilterMaterialType : public QOXUnitListFilter {
public:
    ENGINE_CREATE_FUNC(QOXUnitFilterMaterialType)

    QOXUnitFilterMaterialType() = default;
    ~QOXUnitFilterMaterialType() override = default;

    bool init() { return true; }
    void addMaterialType(int value) { add(value); }
    bool isValid(QOXUnit* unit) override;
};
