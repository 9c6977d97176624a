/*
 * Builds the caption for a sort choice: the switch picks a word and the direction adds an arrow.
 */
#include "QOX/Equipment/QOXEquipmentSortCondition.h"

std::string QOXEquipmentSortCondition::labelText(int sortId, bool descending)
{
    const char* name = "Type";
    switch (sortId) {
    case 2:
        name = "Rarity";
        break;
    case 4:
        name = "Level";
        break;
    case 5:
        name = "HP";
        break;
    case 6:
        name = "ATK";
        break;
    case 7:
        name = "DEF";
        break;
    case 8:
        name = "RCV";
        break;
    case 9:
        name = "SPD";
        break;
    case 10:
        name = "Got";
        break;
    // An id without a case, such as 3, keeps "Type"; id 6 ascending gives "ATK" and the up arrow.
    default:
        break;
    }
    return std::string(name) + (descending ? "\u25BC" : "\u25B2");
}
