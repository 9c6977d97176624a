/*
 * Turns the filter choices held in a condition into picture paths, in a fixed order.
 */
#include "QOX/Equipment/QOXEquipmentFilterCondition.h"

std::vector<std::string> QOXEquipmentFilterCondition::getFilterFiles(const QOXEquipmentFilterCondition& condition)
{
    std::vector<std::string> files;
    const int rare = condition.getRareFilter();
    // A rarity outside 1 to 5, such as 0 for all, adds no picture; a rarity of 3 adds
    // icon_rarity3.png.
    if (rare >= 1 && rare <= 5) {
        files.push_back("phtml/img/qox/common/icon_rarity" + std::to_string(rare) + ".png");
    }
    if (condition.getEquippedFilter() == 1) {
        files.emplace_back("phtml/img/qox/sort/icon30.png");
    } else if (condition.getEquippedFilter() == 2) {
        files.emplace_back("phtml/img/qox/sort/icon31.png");
    }
    if (condition.getDedicatedFilter() == 1) {
        files.emplace_back("phtml/img/qox/sort/icon32.png");
    } else if (condition.getDedicatedFilter() == 2) {
        files.emplace_back("phtml/img/qox/sort/icon33.png");
    }
    return files;
}
