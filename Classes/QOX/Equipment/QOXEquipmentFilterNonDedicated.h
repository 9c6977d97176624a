/*
 * The opposite of the dedicated rule for real records, though not for null, which both refuse; it
 * holds no state.
 */
#pragma once

#include "QOX/Equipment/QOXEquipmentFilter.h"

// Equipment dedicated to nobody.
class QOXEquipmentFilterNonDedicated : public QOXEquipmentFilter {
public:
    ENGINE_CREATE_FUNC(QOXEquipmentFilterNonDedicated)

    QOXEquipmentFilterNonDedicated() = default;
    ~QOXEquipmentFilterNonDedicated() override = default;

    bool init() { return true; }
    bool isValid(QOXEquipment* equipment) override;
};
