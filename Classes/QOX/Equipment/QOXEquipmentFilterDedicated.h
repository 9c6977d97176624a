/*
 * A rule without state: the answer comes from the record alone, so one filter needs no setup and
 * serves many records.
 */
#pragma once

#include "QOX/Equipment/QOXEquipmentFilter.h"

// Equipment dedicated to some units.
class QOXEquipmentFilterDedicated : public QOXEquipmentFilter {
public:
    ENGINE_CREATE_FUNC(QOXEquipmentFilterDedicated)

    QOXEquipmentFilterDedicated() = default;
    ~QOXEquipmentFilterDedicated() override = default;

    bool init() { return true; }
    bool isValid(QOXEquipment* equipment) override;
};
