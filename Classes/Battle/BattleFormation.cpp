/*
 * Hands out a fixed set of battlefield places to characters by identifier and takes them back
 * again. The kept flag decides whether a place is taken, and the identifier goes back to 0
 * together with it. The order of the places does not change after construction, so an index keeps
 * its meaning for the life of the object.
 */
#include "Battle/BattleFormation.h"

#include <algorithm>

BattleFormation::BattleFormation(const std::vector<Place>& places)
{
    initItemList(places);
}

void BattleFormation::initItemList(const std::vector<Place>& places)
{
    _places.clear();
    for (const Place& place : places) {
        _places.push_back({place.position, place.zOrder, 0, false});
    }
}

bool BattleFormation::isAvailable() const
{
    return std::any_of(_places.begin(), _places.end(), [](const Place& place) { return !place.kept; });
}

bool BattleFormation::keep(int identifier)
{
    // An identifier already standing somewhere is not looked for, so keeping it twice takes two
    // places; getPlace then gives the first and leave frees both.
    for (std::size_t i = 0; i < _places.size(); ++i) {
        if (!_places[i].kept) {
            return keep(identifier, static_cast<int>(i));
        }
    }
    return false;
}

bool BattleFormation::keep(int identifier, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= _places.size() || _places[index].kept) {
        return false;
    }
    _places[index].identifier = identifier;
    _places[index].kept = true;
    return true;
}

void BattleFormation::leave(int identifier)
{
    for (Place& place : _places) {
        if (place.kept && place.identifier == identifier) {
            place.identifier = 0;
            place.kept = false;
        }
    }
}

BattleFormation::Place BattleFormation::getPlace(int identifier) const
{
    for (const Place& place : _places) {
        if (place.kept && place.identifier == identifier) {
            return {place.position, place.zOrder, 0, false};
        }
    }
    return {};
}

std::vector<int> BattleFormation::createIdentifierList() const
{
    std::vector<int> identifiers;
    for (const Place& place : _places) {
        identifiers.push_back(place.identifier);
    }
    return identifiers;
}

std::vector<int> BattleFormation::createIdentifierList(bool kept) const
{
    std::vector<int> identifiers;
    for (const Place& place : _places) {
        // Asked for free places, this gives one 0 per free place, so the length of the list is
        // their number.
        if (place.kept == kept) {
            identifiers.push_back(place.identifier);
        }
    }
    return identifiers;
}
