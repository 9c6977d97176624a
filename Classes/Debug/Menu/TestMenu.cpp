#include "Debug/Menu/TestMenu.h"

namespace Debug {

void TestMenu::setupItems() {}

void TestMenu::chosenItem(const Item& /*item*/) {}

} // namespace Debug
