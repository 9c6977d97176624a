/*
 * Stateless rule; together with QOXUnitFilterNoLocked it splits real units into two groups.
 */
#pragma once

#include "QOX/Unit/QOXUnitFilter.h"

// Locked units.
class QOXUnitFilterLocked : public QOXUnitFilter {
public:
    ENGINE_CREATE_FUNC(QOXUnitFilterLocked)

    QOXUnitFilterLocked() = default;
    ~QOXUnitFilterLocked() override = default;

    bool init() { return true; }
    bool isValid(QOXUnit* unit) override;
};
