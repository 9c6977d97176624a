/*
 * A rule without state that asks the record itself, so nothing has to be added after creation
 * before it can judge.
 */
#pragma once

#include "QOX/Equipment/QOXEquipmentFilter.h"

// Equipment someone wears.
class QOXEquipmentFilterEquipped : public QOXEquipmentFilter {
public:
    ENGINE_CREATE_FUNC(QOXEquipmentFilterEquipped)

    QOXEquipmentFilterEquipped() = default;
    ~QOXEquipmentFilterEquipped() override = default;

    bool init() { return true; }
    bool isValid(QOXEquipment* equipment) override;
};
