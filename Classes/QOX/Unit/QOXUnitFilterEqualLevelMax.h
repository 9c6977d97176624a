/*
 * Stateless rule, the exact opposite of QOXUnitFilterOtherLevelMax for a real unit; both turn down
 * null.
 */
#pragma once

#include "QOX/Unit/QOXUnitFilter.h"

// Units at their level cap.
class QOXUnitFilterEqualLevelMax : public QOXUnitFilter {
public:
    ENGINE_CREATE_FUNC(QOXUnitFilterEqualLevelMax)

    QOXUnitFilterEqualLevelMax() = default;
    ~QOXUnitFilterEqualLevelMax() override = default;

    bool init() { return true; }
    bool isValid(QOXUnit* unit) override;
};
