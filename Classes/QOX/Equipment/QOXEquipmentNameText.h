#pragma once

#include <string>

// How the equipment panels write an equipment's name: with "+level" after it once the equipment
// has been strengthened (a level-3 "Sword" reads "Sword+3"), the bare name at level 0.
class QOXEquipmentNameText {
public:
    static std::string withLevel(const std::string& name, int level);
};
