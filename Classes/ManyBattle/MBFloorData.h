#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

class KWJSON;
class MBFloorEnemiesData;

// One floor of the tower as the tower reply gives it: its id (the stage id sent when the floor is
// fought), number, name, clear reward, boss, stamina use, state flags, kind and cell size. The
// flags are the server's integers; only the value 1 counts as set.
class MBFloorData : public engine::Ref {
public:
    // The floor kind. Whatever integer the reply holds is kept, known or not.
    enum Type : int { First = 1, Last = 2, FreeSpace = 3, Enemy = 4 };

    static constexpr int kDefaultAct = 5;
    static constexpr int kDefaultWidth = 640;
    static constexpr int kDefaultHeight = 230;
    static constexpr int kDefaultBossAttr = 1;

    ENGINE_CREATE_FUNC(MBFloorData)

    MBFloorData();
    ~MBFloorData() override;

    // Always succeeds; the floor starts with an empty enemy list and a black background.
    virtual bool init();

    virtual std::int64_t getFloorID() const { return _floorId; }
    virtual void setFloorID(std::int64_t floorId) { _floorId = floorId; }
    virtual int getFloorNumber() const { return _floorNumber; }
    virtual void setFloorNumber(int number) { _floorNumber = number; }
    virtual std::string getFloorName() const { return _floorName; }
    virtual void setFloorName(const std::string& name) { _floorName = name; }
    virtual std::string getRewardName() const { return _rewardName; }
    virtual void setRewardName(const std::string& name) { _rewardName = name; }
    virtual std::string getRewardPath() const { return _rewardPath; }
    virtual void setRewardPath(const std::string& path) { _rewardPath = path; }
    virtual engine::Color3B getImageColor() const { return _imageColor; }
    virtual void setImageColor(const engine::Color3B& color) { _imageColor = color; }
    virtual MBFloorEnemiesData* getEnemiesData() const { return _enemiesData.get(); }
    virtual void setEnemiesData(MBFloorEnemiesData* enemies);
    virtual int getAct() const { return _act; }
    virtual void setAct(int act) { _act = act; }
    virtual int getLocked() const { return _locked; }
    virtual void setLocked(int locked) { _locked = locked; }
    virtual int getCleared() const { return _cleared; }
    virtual void setCleared(int cleared) { _cleared = cleared; }
    virtual int getAlertNotOpen() const { return _alertNotOpen; }
    virtual void setAlertNotOpen(int alert) { _alertNotOpen = alert; }
    virtual Type getType() const { return _type; }
    virtual void setType(Type type) { _type = type; }
    virtual engine::Size getFloorSize() const { return _floorSize; }
    virtual void setFloorSize(const engine::Size& size) { _floorSize = size; }
    virtual int getLast() const { return _last; }
    virtual void setLast(int last) { _last = last; }

    bool isLocked() const { return getLocked() == 1; }
    bool isCleared() const { return getCleared() == 1; }
    bool isLast() const { return getLast() == 1; }
    bool isAlertNotOpen() const { return getAlertNotOpen() == 1; }
    // A battle floor: the only kind the current, last-cleared, ranking and reward rules look at.
    bool isEnemyFloor() const { return getType() == Enemy; }

    // Reads one floor object of the reply: every field (an empty name becomes "<number>F"), the
    // boss, then a fresh background colour. Null changes nothing.
    void setup(KWJSON* json);
    // Replaces the enemy list by one holding the boss of the floor object. Null changes nothing.
    void setupForEnemies(KWJSON* json);
    // Picks the background colour from six at random.
    void applyRandomColorToBG();

    // A floor id as the replies write it, decimal text; anything else (empty, not a number, out
    // of range) is 0, the id of no floor.
    static std::int64_t floorIdFromText(const std::string& text);

private:
    std::int64_t _floorId = 0;
    int _floorNumber = 0;
    std::string _floorName;
    std::string _rewardName;
    std::string _rewardPath;
    engine::Color3B _imageColor = engine::Color3B::BLACK;
    engine::RefPtr<MBFloorEnemiesData> _enemiesData;
    int _act = kDefaultAct;
    int _locked = 0;
    int _cleared = 0;
    int _alertNotOpen = 0;
    Type _type = static_cast<Type>(0);
    engine::Size _floorSize{static_cast<float>(kDefaultWidth), static_cast<float>(kDefaultHeight)};
    int _last = 0;
};
