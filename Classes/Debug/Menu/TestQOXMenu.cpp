#include "Debug/Menu/TestQOXMenu.h"

namespace Debug {

void TestQOXMenu::setupItems() {}

void TestQOXMenu::chosenItem(const Item& /*item*/) {}

} // namespace Debug
