#pragma once

class QOXEquipmentFilter;

// Makes the equipment filters by id.
class QOXEquipmentFilterCreator {
public:
    enum ID {
        RARE = 0,
        CATEGORY = 1,
        EQUIPPED = 2,
        NON_EQUIPPED = 3,
        DEDICATED = 4,
        NON_DEDICATED = 5,
    };

    // An autoreleased filter of the id; null for any other id.
    static QOXEquipmentFilter* createFilter(int id);
};
