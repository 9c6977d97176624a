#pragma once

#include "Core/Save/StorableValueMap.h"

#include <string>

namespace Battle {

// The value-map file of one deck's remembered settings: "sv_deck_info_NN.plist" (the deck number
// as two digits at least) in the user's writable folder.
class DeckInfoMap : public StorableValueMap {
public:
    explicit DeckInfoMap(int deckNumber);

    static std::string fileNameOf(int deckNumber);
};

} // namespace Battle
