#include "Debug/Menu/TestQOXUIMenu.h"

namespace Debug {

void TestQOXUIMenu::setupItems() {}

void TestQOXUIMenu::chosenItem(const Item& /*item*/) {}

} // namespace Debug
