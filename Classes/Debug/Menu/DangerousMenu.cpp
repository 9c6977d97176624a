#include "Debug/Menu/DangerousMenu.h"

namespace Debug {

void DangerousMenu::setupItems() {}

void DangerousMenu::chosenItem(const Item& /*item*/) {}

} // namespace Debug
