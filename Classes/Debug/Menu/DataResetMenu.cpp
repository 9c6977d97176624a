#include "Debug/Menu/DataResetMenu.h"

namespace Debug {

void DataResetMenu::setupItems() {}

void DataResetMenu::chosenItem(const Item& /*item*/) {}

} // namespace Debug
