/*
 * Stateless rule that leaves the decision to the unit, so it holds no evolution conditions itself.
 */
#pragma once

#include "QOX/Unit/QOXUnitFilter.h"

// Units ready to evolve.
class QOXUnitFilterEvoPossible : public QOXUnitFilter {
public:
    ENGINE_CREATE_FUNC(QOXUnitFilterEvoPossible)

    QOXUnitFilterEvoPossible() = default;
    ~QOXUnitFilterEvoPossible() override = default;

    bool init() { return true; }
    bool isValid(QOXUnit* unit) override;
};
