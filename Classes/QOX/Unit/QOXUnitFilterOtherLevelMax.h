/*
 * Stateless rule using the same level check as QOXUnitFilterEqualLevelMax, negated, with null
 * refused in both cases.
 */
#pragma once

#include "QOX/Unit/QOXUnitFilter.h"

// Units below their level cap.
class QOXUnitFilterOtherLevelMax : public QOXUnitFilter {
public:
    ENGINE_CREATE_FUNC(QOXUnitFilterOtherLevelMax)

    QOXUnitFilterOtherLevelMax() = default;
    ~QOXUnitFilterOtherLevelMax() override = default;

    bool init() { return true; }
    bool isValid(QOXUnit* unit) override;
};
