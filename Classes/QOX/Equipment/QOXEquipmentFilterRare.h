#pragma once

#include "QOX/Equipment/QOXEquipmentFilter.h"

#include <vector>

// Equipment of the listed rarities; nothing passes while the list is empty.
class QOXEquipmentFilterRare : public QOXEquipmentFilter {
public:
    ENGINE_CREATE_FUNC(QOXEquipmentFilterRare)

    QOXEquipmentFilterRare() = default;
    ~QOXEquipmentFilterRare() override = default;

    bool init() { return true; }
    void addRare(int value) { _values.push_back(value); }
    bool isValid(QOXEquipment* equipment) override;

private:
    std::vector<int> _values;
};
