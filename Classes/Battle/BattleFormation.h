#pragma once

#include "engine/base/Geometry.h"

#include <cstddef>
#include <vector>

// The places of one side on the battlefield, and which character (by identifier) stands on each.
// A place holds at most one identifier; 0 marks a free place.
class BattleFormation {
public:
    struct Place {
        engine::Point position;
        int zOrder = 0;
        int identifier = 0;
        bool kept = false;
    };

    // The positions and z orders of the places, all free.
    explicit BattleFormation(const std::vector<Place>& places);
    virtual ~BattleFormation() = default;

    // Some place is free.
    bool isAvailable() const;
    // Keeps the identifier on the first free place; false, changing nothing, when none is free.
    bool keep(int identifier);
    // Keeps it on that place; false, changing nothing, when the index is out of range or the
    // place is taken.
    bool keep(int identifier, int index);
    // Frees every place holding the identifier.
    void leave(int identifier);
    // The position and z order of the place holding the identifier; the zero point and z order 0
    // when none does.
    Place getPlace(int identifier) const;
    // The identifier of every place in place order, 0 for a free place.
    std::vector<int> createIdentifierList() const;
    // The identifiers of the places whose kept flag equals `kept`.
    std::vector<int> createIdentifierList(bool kept) const;

private:
    void initItemList(const std::vector<Place>& places);

    std::vector<Place> _places;
};
