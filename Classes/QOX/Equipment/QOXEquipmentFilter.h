#pragma once

#include "engine/base/Ref.h"

class QOXEquipment;

// One rule of the equipment lists' filtering: whether a record may stay in the shown set.
class QOXEquipmentFilter : public engine::Ref {
public:
    ~QOXEquipmentFilter() override = default;

    virtual bool isValid(QOXEquipment* equipment) = 0;

protected:
    QOXEquipmentFilter() = default;
};
