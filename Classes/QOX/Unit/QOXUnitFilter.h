#pragma once

#include "engine/base/Ref.h"

class QOXUnit;

// One rule of the unit lists' filtering: whether a unit may stay in the shown set. The container
// asks it only about units that are still shown and are filter targets, so filters only narrow.
class QOXUnitFilter : public engine::Ref {
public:
    ~QOXUnitFilter() override = default;

    virtual bool isValid(QOXUnit* unit) = 0;

protected:
    QOXUnitFilter() = default;
};
