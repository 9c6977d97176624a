#pragma once

class QOXUnitFilter;

// Makes the unit filters by id: the sort panel's choices and the pages' fixed rules.
class QOXUnitFilterCreator {
public:
    enum ID {
        ATTRIBUTE = 0,
        RARE = 1,
        LOCKED = 2,
        NO_LOCKED = 3,
        MATERIAL = 4,
        NOT_MATERIAL = 5,
        MATERIAL_TYPE = 6,
        EQUAL_LEVEL_MAX = 7,
        OTHER_LEVEL_MAX = 8,
        EVO_POSSIBLE = 9,
        EVO_IMPOSSIBLE = 10,
        EVO_SPECIAL_MATE = 11,
        TODAY_GET = 12,
        SKILL = 13,
    };

    // An autoreleased filter of the id; null for any other id.
    static QOXUnitFilter* createFilter(int id);
};
