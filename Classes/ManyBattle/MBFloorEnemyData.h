#pragma once

#include "engine/base/Ref.h"

#include <string>

// One enemy of a tower floor: its master card id, attribute and shown name.
class MBFloorEnemyData : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(MBFloorEnemyData)

    MBFloorEnemyData() = default;
    ~MBFloorEnemyData() override = default;

    // Always succeeds.
    virtual bool init() { return true; }

    virtual int getMCardId() const { return _mCardId; }
    virtual void setMCardId(int mCardId) { _mCardId = mCardId; }
    virtual int getAttr() const { return _attr; }
    virtual void setAttr(int attr) { _attr = attr; }
    virtual std::string getNickname() const { return _nickname; }
    virtual void setNickname(const std::string& nickname) { _nickname = nickname; }

private:
    int _mCardId = 0;
    int _attr = 0;
    std::string _nickname;
};
