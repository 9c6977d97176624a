#pragma once

#include "engine/base/Geometry.h"

#include <vector>

// The built-in positions used where the stored formation gives fewer points than there are
// characters to place.
class BattleFormationDummy {
public:
    // The list for 1 to 5 units; any other count gets the list for 5.
    static void createPositionListForParty(std::vector<engine::Point>& points, int count);
    // The list for 1 to 11 enemies; any other count gets the list for 11.
    static void createPositionListForEnemy(std::vector<engine::Point>& points, int count);
};
