#pragma once

#include "Battle/Result/Base/BattleResultData.h"

#include "engine/base/Ref.h"

#include <array>
#include <string>
#include <vector>

class KWJSON;

// The result document of a training or a limit break: what was used, the unit before, what it
// gained and its values at every level it passed. Every key has a default, so a reply missing any
// of them still gives a whole record; lists shorter than the levels they describe read as zero
// pieces, and the level-up count is bounded as the battle result bounds its counts.
class UnitMixData : public engine::Ref {
public:
    static constexpr int kMaxMaterials = 10;
    static constexpr const char* kDefaultBgPath = "phtml/img/swf/unitmix/bg.jpg";

    // One level of the table: the values at the level and what reaching it added (0 in the first).
    struct lvData {
        int level = 0;
        int exp = 0;
        int hp = 0;
        int atk = 0;
        int def = 0;
        int re = 0;
        int spd = 0;
        int hpUp = 0;
        int atkUp = 0;
        int defUp = 0;
        int reUp = 0;
        int spdUp = 0;
    };

    ENGINE_CREATE_FUNC(UnitMixData)

    ~UnitMixData() override;

    bool init() { return true; }
    // Reads the whole document; a null document reads as one without any key.
    virtual void setup(KWJSON* json);

    virtual std::string getResultUrl() const { return _resultUrl; }
    virtual int getIsSuccess() const { return _isSuccess; }
    virtual bool getSuccessFlg() const { return _successFlg; }
    virtual int getMaterialNum() const { return _materialNum; }
    virtual int getMaterialId1() const { return getMaterialId(0); }
    virtual int getMaterialId2() const { return getMaterialId(1); }
    virtual int getMaterialId3() const { return getMaterialId(2); }
    virtual int getMaterialId4() const { return getMaterialId(3); }
    virtual int getMaterialId5() const { return getMaterialId(4); }
    virtual int getMaterialId6() const { return getMaterialId(5); }
    virtual int getMaterialId7() const { return getMaterialId(6); }
    virtual int getMaterialId8() const { return getMaterialId(7); }
    virtual int getMaterialId9() const { return getMaterialId(8); }
    virtual int getMaterialId10() const { return getMaterialId(9); }
    virtual int getUnitId() const { return _unitId; }
    virtual int getGetExp() const { return _getExp; }
    virtual int getBeforeExp() const { return _beforeExp; }
    virtual int getExpFirst() const { return _expFirst; }
    virtual int getLvNow() const { return _lvNow; }
    virtual int getLvNowSkill() const { return _lvNowSkill; }
    // At most BattleResultData::kMaxCountedKeys; negative as the document says (no table then).
    virtual int getUpLv() const { return _upLv; }
    virtual int getUpLvSkill() const { return _upLvSkill; }
    virtual int getUpLvMax() const { return _upLvMax; }
    virtual int getLvMax() const { return _lvMax; }
    virtual int getLvMaxSkill() const { return _lvMaxSkill; }
    virtual std::string getBgPath() const { return _bgPath; }

    // Material ids 1 to 10 by index 0 to 9; 0 for any other index.
    int getMaterialId(int index) const;
    // The first entry of that level; the last entry when none matches; zeros for an empty table.
    lvData getLvData(int level) const;
    const std::vector<lvData>& getLvTable() const { return _lvTable; }

    // How full the first band was before the training, in 0 to 1.
    float calcStartPer() const;
    // How far the gauge rises, in bands: 0 to UP_LV + 1.
    float calcAddPer() const;

private:
    void setupLvTable(KWJSON* json);

    std::string _resultUrl;
    int _isSuccess = 1;
    bool _successFlg = false;
    int _materialNum = 0;
    std::array<int, kMaxMaterials> _materialIds{};
    int _unitId = 0;
    int _getExp = 0;
    int _beforeExp = 0;
    int _expFirst = 0;
    int _lvNow = 0;
    int _lvNowSkill = 0;
    int _upLv = 0;
    int _upLvSkill = 0;
    int _upLvMax = 0;
    int _lvMax = 0;
    int _lvMaxSkill = 0;
    std::string _bgPath = kDefaultBgPath;
    std::vector<lvData> _lvTable;
    // The experience band of each level in the table, for the gauge.
    std::vector<BattleResultData::expData> _bands;
};
