#include "Debug/Menu/ResourceMenu.h"

namespace Debug {

void ResourceMenu::setupItems() {}

void ResourceMenu::chosenItem(const Item& /*item*/) {}

} // namespace Debug
