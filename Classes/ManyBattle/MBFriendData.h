#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

class KWJSON;

// A friend shown on the tower floor they reached: their place in the reply's list (from 1), the
// floor's id, their name, their leader's master card id and whether they cleared the whole tower.
class MBFriendData : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(MBFriendData)

    MBFriendData() = default;
    ~MBFriendData() override = default;

    // Always succeeds.
    virtual bool init() { return true; }

    virtual int getFriendDataID() const { return _friendDataId; }
    virtual void setFriendDataID(int id) { _friendDataId = id; }
    virtual std::int64_t getFloorId() const { return _floorId; }
    virtual void setFloorId(std::int64_t floorId) { _floorId = floorId; }
    virtual std::string getUserName() const { return _userName; }
    virtual void setUserName(const std::string& name) { _userName = name; }
    virtual int getLeaderMCardID() const { return _leaderMCardId; }
    virtual void setLeaderMCardID(int mCardId) { _leaderMCardId = mCardId; }
    virtual int getAllCleared() const { return _allCleared; }
    virtual void setAllCleared(int allCleared) { _allCleared = allCleared; }

    bool isAllCleared() const { return getAllCleared() == 1; }

    // Reads "stage_id", "name", "leader_id" and "all_clear" of one friend object; the id is the
    // caller's to set. Null changes nothing.
    void setup(KWJSON* json);

private:
    int _friendDataId = 0;
    std::int64_t _floorId = 0;
    std::string _userName;
    int _leaderMCardId = 0;
    int _allCleared = 0;
};
