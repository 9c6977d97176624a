#include "Debug/Menu/TestSubTutorialMenu.h"

namespace Debug {

void TestSubTutorialMenu::setupItems() {}

void TestSubTutorialMenu::chosenItem(const Item& /*item*/) {}

} // namespace Debug
