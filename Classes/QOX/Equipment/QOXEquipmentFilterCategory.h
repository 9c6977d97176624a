#pragma once

#include "QOX/Equipment/QOXEquipmentFilter.h"

#include <vector>

// Equipment of the listed slot categories; nothing passes while the list is empty.
class QOXEquipmentFilterCategory : public QOXEquipmentFilter {
public:
    ENGINE_CREATE_FUNC(QOXEquipmentFilterCategory)

    QOXEquipmentFilterCategory() = default;
    ~QOXEquipmentFilterCategory() override = default;

    bool init() { return true; }
    void addCategory(int value) { _values.push_back(value); }
    bool isValid(QOXEquipment* equipment) override;

private:
    std::vector<int> _values;
};
