#pragma once

// One of the player's parties. For now only what the party pages ask of party numbers.
class QOXDeck {
public:
    // Party 0 is the tower party, kept and fetched apart from the numbered ones.
    static bool isManyBattleNumber(int deckNumber);
};
