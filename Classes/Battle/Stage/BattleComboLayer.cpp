#include "Battle/Stage/BattleComboLayer.h"

void BattleComboLayer::animationComboCountUp(int count)
{
    if (count > 0) {
        _shownCount = count;
    }
}
