/*
 * Ties a deck number to its own save file: the constructor derives the path and load() reads it.
 */
#include "Battle/DeckInfo.h"

#include "Core/File/KWFileUtils.h"

#include <cstdio>
#include <string>

namespace Battle {

namespace {

int validDeckNumber(int deckNumber)
{
    return deckNumber < 0 ? 0 : deckNumber;
}

std::string deckFilePath(int deckNumber)
{
    char name[64];
    // Pads to two digits: deck 3 gives "sv_deck_info_03.plist", deck 120 keeps all three.
    std::snprintf(name, sizeof(name), "sv_deck_info_%02d.plist", deckNumber);
    return KWFileUtils::writablePathForUser(name);
}

} // namespace

DeckInfo::DeckInfo(int deckNumber)
    : _deckNumber(validDeckNumber(deckNumber)), _map(deckFilePath(validDeckNumber(deckNumber)))
{
}

void DeckInfo::load()
{
    if (_map.isFileExist()) {
        _map.load();
    }
}

} // namespace Battle
