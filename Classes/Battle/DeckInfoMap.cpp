/*
 * Builds a deck's file name and passes its user-specific writable path to the base map, so deck 7
 * uses "sv_deck_info_07.plist".
 */
#include "Battle/DeckInfoMap.h"

#include "Core/File/KWFileUtils.h"

#include <cstdio>

namespace Battle {

DeckInfoMap::DeckInfoMap(int deckNumber)
    : StorableValueMap(KWFileUtils::writablePathForUser(fileNameOf(deckNumber).c_str()))
{
}

std::string DeckInfoMap::fileNameOf(int deckNumber)
{
    char name[64];
    std::snprintf(name, sizeof name, "sv_deck_info_%02d.plist", deckNumber);
    return name;
}

} // namespace Battle
