#pragma once

#include "Battle/Result/Base/BattleResultData.h"

#include <string>

// The parsed result document of a PvP battle: everything a quest result reads, plus both players'
// records, the outcome, the attack win count and the two pictures of the PvP start page. The
// result scene creates it instead of a quest result when the reply names no stage.
class PvPBattleResultData : public BattleResultData {
public:
    static constexpr int RESULT_WIN = 1;

    // One side of the battle.
    struct playerData {
        std::string name;
        int win = 0;
        int lose = 0;
        // Unit ids of the party in party order, separated by ",".
        std::string cardIds;
        float hpPer = 0.0f;
        int damage = 0;
        // One character per party position, "1" for a unit still alive.
        std::string alives;
    };

    ENGINE_CREATE_FUNC(PvPBattleResultData)

    // The quest result's keys first, then the PvP ones.
    void setup(KWJSON* json) override;

    virtual const std::string& getImagePath1() const { return _imagePath1; }
    virtual void setImagePath1(const std::string& path) { _imagePath1 = path; }
    virtual const std::string& getImagePath2() const { return _imagePath2; }
    virtual void setImagePath2(const std::string& path) { _imagePath2 = path; }

    // RESULT_WIN when the player won (a reply without the key counts as a win).
    int getResult() const { return _result; }
    int getWinCount() const { return _winCount; }
    playerData getMyData() const { return _myData; }
    playerData getVsData() const { return _vsData; }

    // Position n of the side holds a unit still alive.
    static bool isAliveUnit(const playerData& side, int n);
    int getAliveCountByMyData() const;
    int getAliveCountByVsData() const;
    // Position n of the side has a unit to show (an empty id list still has one, empty, piece).
    static bool isViewUnit(const playerData& side, int n);
    // The unit id at position n, "" when n is out of range.
    static std::string getUnitId(const playerData& side, int n);

private:
    static playerData readPlayer(KWJSON* json, const char* prefix);
    static int aliveCountOf(const playerData& side);

    int _result = RESULT_WIN;
    playerData _myData;
    playerData _vsData;
    int _winCount = 0;
    std::string _imagePath1;
    std::string _imagePath2;
};
