#include "Debug/Menu/TestFontMenu.h"

namespace Debug {

void TestFontMenu::setupItems() {}

void TestFontMenu::chosenItem(const Item& /*item*/) {}

} // namespace Debug
