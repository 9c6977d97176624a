#include "UnitMenu/Deck/QOXDeck.h"

bool QOXDeck::isManyBattleNumber(int deckNumber)
{
    return deckNumber == 0;
}
