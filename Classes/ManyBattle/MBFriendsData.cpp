/*
 * Groups the friends by the floor they reached, then keeps them in one flat list. After setup the
 * list runs in ascending floor id, with reply order inside a group unless the group is large
 * enough to be shuffled. getFriendsByFloorID filters that list and keeps its order, so the shuffle
 * shows there too.
 */
#include "ManyBattle/MBFriendsData.h"

#include "Core/Json/KWJSON.h"
#include "ManyBattle/MBFriendData.h"

#include "engine/platform/Random.h"

#include <map>
#include <utility>

MBFriendsData::MBFriendsData() = default;

MBFriendsData::~MBFriendsData() = default;

void MBFriendsData::setup(KWJSON* array)
{
    // Cleared before the checks, so null or a non-array leaves an empty list, not the former
    // friends.
    _friends.clear();
    if (array == nullptr || !array->getJsonData() || array->getJsonData()->kind() != engine::JsonNode::Kind::Array) {
        return;
    }
    std::map<std::int64_t, std::vector<engine::RefPtr<MBFriendData>>> byFloor;
    for (int index = 0; index < array->getDataSize(); ++index) {
        // Only objects are friends; any other entry is skipped and keeps its place in the numbering.
        KWJSON* entry = array->getJSONByIndex(index);
        if (entry == nullptr || entry->getJsonData()->kind() != engine::JsonNode::Kind::Object) {
            continue;
        }
        MBFriendData* friendData = MBFriendData::create();
        // Objects at indexes 0 and 2 around a skipped entry get ids 1 and 3.
        friendData->setFriendDataID(index + 1);
        friendData->setup(entry);
        byFloor[friendData->getFloorId()].emplace_back(friendData);
    }
    for (auto& [floorId, group] : byFloor) {
        if (static_cast<int>(group.size()) >= kShuffleCount) {
            for (std::size_t i = 1; i < group.size(); ++i) {
                // Fisher-Yates shuffle: entry i swaps with one of 0 to i, itself included; for i =
                // 2, j is 0, 1 or 2.
                const auto j = static_cast<std::size_t>(engine::Random::lrand48()) % (i + 1);
                std::swap(group[i], group[j]);
            }
        }
        _friends.insert(_friends.end(), group.begin(), group.end());
    }
}

void MBFriendsData::addFriend(MBFriendData* friendData)
{
    if (friendData != nullptr) {
        _friends.emplace_back(friendData);
    }
}

MBFriendData* MBFriendsData::getFriend(int index) const
{
    if (index < 0 || index >= count()) {
        return nullptr;
    }
    return _friends[static_cast<std::size_t>(index)].get();
}

MBFriendsData* MBFriendsData::getFriendsByFloorID(std::int64_t floorId) const
{
    // A new list per call, empty when nobody is on that floor; it shares the friend records
    // instead of copying them.
    MBFriendsData* onFloor = MBFriendsData::create();
    for (const auto& friendData : _friends) {
        if (friendData->getFloorId() == floorId) {
            onFloor->addFriend(friendData.get());
        }
    }
    return onFloor;
}
