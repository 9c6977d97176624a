#pragma once

#include "ManyBattle/MBFriendData.h"

#include "engine/base/Ref.h"

#include <cstdint>
#include <vector>

class KWJSON;

// The friends shown on the tower's floors, grouped by floor in ascending floor-id order. Holds
// each friend.
class MBFriendsData : public engine::Ref {
public:
    // A floor with at least this many friends shows them in a random order, so the same few do
    // not always take the visible places.
    static constexpr int kShuffleCount = 5;

    ENGINE_CREATE_FUNC(MBFriendsData)

    MBFriendsData();
    ~MBFriendsData() override;

    // Always succeeds; the list starts empty.
    virtual bool init() { return true; }

    // Replaces the list by the friends of the reply's array: each object entry becomes a friend
    // numbered by its array position from 1; the friends are grouped by floor and a large group
    // is shuffled. Null, or a value that is not an array, empties the list.
    void setup(KWJSON* array);
    // Appends the friend; null adds nothing.
    void addFriend(MBFriendData* friendData);
    int count() const { return static_cast<int>(_friends.size()); }
    // Null outside the list.
    MBFriendData* getFriend(int index) const;
    // A new autoreleased list of the friends on that floor, in list order (the same objects).
    MBFriendsData* getFriendsByFloorID(std::int64_t floorId) const;
    std::vector<engine::RefPtr<MBFriendData>> getFriends() const { return _friends; }

private:
    std::vector<engine::RefPtr<MBFriendData>> _friends;
};
