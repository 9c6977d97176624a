#include "Debug/Menu/TestScenarioMenu.h"

namespace Debug {

void TestScenarioMenu::setupItems() {}

void TestScenarioMenu::chosenItem(const Item& /*item*/) {}

} // namespace Debug
