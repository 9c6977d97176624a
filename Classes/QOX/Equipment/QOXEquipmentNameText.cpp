/*
 * Builds the shown name; levels of zero or below add nothing.
 */
#include "QOX/Equipment/QOXEquipmentNameText.h"

std::string QOXEquipmentNameText::withLevel(const std::string& name, int level)
{
    if (level <= 0) {
        return name;
    }
    return name + "+" + std::to_string(level);
}
