#include "Battle/Menu/BattlePausingLayer.h"

void BattlePausingLayer::setupWithRect(const engine::Rect& rect)
{
    setContentSize(rect.size);
    setPosition(rect.origin);
}

void BattlePausingLayer::sendAction(int actionId)
{
    // A copy: the action may close the menu and with it this layer.
    SelectedAction action = _selectedAction;
    if (action) {
        action(actionId);
    }
}
