#pragma once

#include "Core/Save/StorableValueMap.h"

namespace Battle {

// The party's remembered command selections, per deck, in a value-map file of its own
// ("sv_deck_info_%02d.plist" in the user's writable folder). This form holds the deck number and
// the file; the command selection joins it with the command buttons.
class DeckInfo {
public:
    // The set-up and save key of the deck number in the stage record.
    static constexpr const char* KEY_NUMBER = "deck_no";

    // A negative deck number counts as 0. The map is empty until loaded.
    explicit DeckInfo(int deckNumber);
    virtual ~DeckInfo() = default;

    int getDeckNumber() const { return _deckNumber; }
    // Loads the map from the deck's file when it exists.
    void load();

private:
    int _deckNumber = 0;
    StorableValueMap _map;
};

} // namespace Battle
