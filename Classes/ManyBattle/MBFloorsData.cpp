/*
 * Answers questions about the tower's floors by walking the list from index 0, so list order
 * decides which floor wins when several fit. Null is kept out at addFloor, which lets the walks
 * dereference each entry unchecked. The current and last-cleared searches fall back to index 0,
 * and getFloor turns that into null for an empty list.
 */
#include "ManyBattle/MBFloorsData.h"

#include "ManyBattle/MBFloorData.h"

MBFloorsData::MBFloorsData() = default;

MBFloorsData::~MBFloorsData() = default;

void MBFloorsData::addFloor(MBFloorData* floor)
{
    if (floor != nullptr) {
        _floors.emplace_back(floor);
    }
}

MBFloorData* MBFloorsData::getFloor(int index) const
{
    if (index < 0 || index >= getFloorNum()) {
        return nullptr;
    }
    return _floors[static_cast<std::size_t>(index)].get();
}

MBFloorData* MBFloorsData::getFloorByNumber(int number) const
{
    return firstFloor([number](const MBFloorData& floor) { return floor.getFloorNumber() == number; });
}

MBFloorData* MBFloorsData::getFloorById(std::int64_t floorId) const
{
    return firstFloor([floorId](const MBFloorData& floor) { return floor.getFloorID() == floorId; });
}

MBFloorData* MBFloorsData::firstFloor(const std::function<bool(const MBFloorData&)>& matches) const
{
    for (const auto& floor : _floors) {
        if (matches(*floor)) {
            return floor.get();
        }
    }
    return nullptr;
}

int MBFloorsData::getCurrentFloorIndex() const
{
    // With battle floors cleared, locked and open at indexes 1, 2 and 3 the answer is 3, since a
    // locked floor is passed over; were 3 locked too, it would be 1.
    int lastCleared = 0;
    for (int index = 0; index < getFloorNum(); ++index) {
        const MBFloorData* floor = getFloor(index);
        if (!floor->isEnemyFloor()) {
            continue;
        }
        // Cleared wins over locked: a cleared floor is never the one to play.
        if (floor->isCleared()) {
            lastCleared = index;
        } else if (!floor->isLocked()) {
            return index;
        }
    }
    return lastCleared;
}

int MBFloorsData::getLastClearFloorIndex() const
{
    int lastCleared = 0;
    for (int index = 0; index < getFloorNum(); ++index) {
        const MBFloorData* floor = getFloor(index);
        if (!floor->isEnemyFloor()) {
            continue;
        }
        // The first gap ends the walk: battle floors cleared, open and cleared at 1, 2 and 3 give
        // 1, not 3.
        if (!floor->isCleared()) {
            break;
        }
        lastCleared = index;
    }
    return lastCleared;
}

int MBFloorsData::getSelectedFloorIndex() const
{
    // The fallback is worked out on each call, so it follows the floors' flags until a floor is
    // picked.
    return _selectedIndex == kNoSelection ? getCurrentFloorIndex() : _selectedIndex;
}

void MBFloorsData::setSelectedFloor(MBFloorData* floor)
{
    for (int index = 0; index < getFloorNum(); ++index) {
        // Compares pointers, so another record with the same id does not match.
        if (floor != nullptr && getFloor(index) == floor) {
            _selectedIndex = index;
            return;
        }
    }
}

bool MBFloorsData::isExistLastFloor() const
{
    return firstFloor(&MBFloorData::isLast) != nullptr;
}

bool MBFloorsData::isLockedLastFloor() const
{
    const MBFloorData* last = firstFloor(&MBFloorData::isLast);
    return last != nullptr && last->isLocked();
}
