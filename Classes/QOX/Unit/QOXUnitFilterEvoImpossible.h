/*
 * Stateless rule that negates the check used by QOXUnitFilterEvoPossible, except that null passes
 * neither of them.
 */
#pragma once

#include "QOX/Unit/QOXUnitFilter.h"

// Units not ready to evolve.
class QOXUnitFilterEvoImpossible : public QOXUnitFilter {
public:
    ENGINE_CREATE_FUNC(QOXUnitFilterEvoImpossible)

    QOXUnitFilterEvoImpossible() = default;
    ~QOXUnitFilterEvoImpossible() override = default;

    bool init() { return true; }
    bool isValid(QOXUnit* unit) override;
};
