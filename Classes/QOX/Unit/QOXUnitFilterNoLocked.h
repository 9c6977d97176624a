/*
 * Stateless counterpart of QOXUnitFilterLocked; a null unit passes neither, so the two are not
 * plain negations.
 */
#pragma once

#include "QOX/Unit/QOXUnitFilter.h"

// Units that are not locked.
class QOXUnitFilterNoLocked : public QOXUnitFilter {
public:
    ENGINE_CREATE_FUNC(QOXUnitFilterNoLocked)

    QOXUnitFilterNoLocked() = default;
    ~QOXUnitFilterNoLocked() override = default;

    bool init() { return true; }
    bool isValid(QOXUnit* unit) override;
};
