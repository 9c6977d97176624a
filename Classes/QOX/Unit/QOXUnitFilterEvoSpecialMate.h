#pragma once

#include "QOX/Unit/QOXUnitListFilter.h"

// Units whose first evolution material is none of the listed ids (setCommonIds); every unit
// while the list is empty.
class QOXUnitFilterEvoSpecialMate : public QOXUnitListFilter {
public:
    ENGINE_CREATE_FUNC(QOXUnitFilterEvoSpecialMate)

    QOXUnitFilterEvoSpecialMate() = default;
    ~QOXUnitFilterEvoSpecialMate() override = default;

    bool init() { return true; }
    bool isValid(QOXUnit* unit) override;
};
