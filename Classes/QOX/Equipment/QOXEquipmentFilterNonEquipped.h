/*
 * The opposite of the equipped rule for real records, though not for null, which both refuse; it
 * holds no state.
 */
#pragma once

#include "QOX/Equipment/QOXEquipmentFilter.h"

// Equipment nobody wears.
class QOXEquipmentFilterNonEquipped : public QOXEquipmentFilter {
public:
    ENGINE_CREATE_FUNC(QOXEquipmentFilterNonEquipped)

    QOXEquipmentFilterNonEquipped() = default;
    ~QOXEquipmentFilterNonEquipped() override = default;

    bool init() { return true; }
    bool isValid(QOXEquipment* equipment) override;
};
