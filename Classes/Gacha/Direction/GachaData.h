#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <array>
#include <map>
#include <string>
#include <vector>

class KWJSON;

namespace engine {
class Array;
}

// The record of one gacha draw, filled once from the draw document: the draw-wide settings (how
// many units, which effects to play, the URLs handed back to the web scene, the unit list's pictures
// and text) and one entry per drawn unit with everything its result card shows.
class GachaData : public engine::Ref {
public:
    static constexpr const char* kDefaultResultUrl = "/mis/do_bm_flash/";
    static constexpr const char* kDefaultEffectName = "end";
    static constexpr int kCommandCount = 4;
    // The most units one draw holds (the unit list has a button for each); a larger count is cut.
    static constexpr int kMaxUnitCount = 10;

    // One drawn unit. Copies share the command list, which the record owns and releases.
    struct unitData {
        int cardId = 0;
        int cardLv = 0;
        bool isNew = false;
        int rare = 0;
        // Never below the rarity.
        int rareMax = 0;
        int attri = 0;
        std::string name;
        int cost = 0;
        int hp = 0;
        int atk = 0;
        int def = 0;
        int re = 0;
        int spd = 0;
        // Name 1, message 1, name 2, message 2, ... name 4, message 4.
        std::array<std::string, kCommandCount * 2> commandStr;
        std::string leaderCommandName;
        std::string leaderCommandMessage;
        // Its escaped line breaks already turned into real ones.
        std::string message;
        int picId = 0;
        bool isReverse = false;
        // Four commands in button order, a blank one for an id the command master does not know;
        // null for an entry that was never filled.
        engine::Array* commandList = nullptr;
        engine::Vec2 picPosition;
    };

    ENGINE_CREATE_FUNC(GachaData)

    ~GachaData() override;

    bool init() { return true; }
    // Reads the whole document; a null document reads as one without any key. Called once.
    void setup(KWJSON* document);

    int getUnitCnt() const { return _unitCnt; }
    std::string getResultUrl() const { return _resultUrl; }
    int getEffectId1() const { return _effectId1; }
    int getEffectId2() const { return _effectId2; }
    int getEffectId3() const { return _effectId3; }
    std::string getEffectMessage() const { return _effectMessage; }
    int getIsRetry() const { return _isRetry; }
    int getIsUnitListSkip() const { return _isUnitListSkip; }
    std::string getResultUrlRetry() const { return _resultUrlRetry; }
    std::string getResultUrlRetryFix() const { return _resultUrlRetryFix; }
    std::string getNaviPath() const { return _naviPath; }
    std::string getBackPath() const { return _backPath; }
    std::string getPlatePath() const { return _platePath; }
    std::string getHeaderPath() const { return _headerPath; }
    std::string getSpeak() const { return _speak; }
    std::string getEffectName() const { return _effectName; }
    int getBeforeFlyerNum() const { return _beforeFlyerNum; }
    int getAfterFlyerNum() const { return _afterFlyerNum; }
    int getDoorRare() const { return _doorRare; }

    // Used when the door layout has no timeline of the document's effect name.
    void setEffectName(const std::string& name) { _effectName = name; }

    // A copy of the entry of drawn unit index (0 for the first). An index without an entry gives an
    // empty entry without commands and logs it, so a draw without units shows nothing rather than
    // reading past the list.
    unitData getUnitData(int index) const;

private:
    // Points every base key of the per-unit fields at its key for unit number (from 1).
    void buildUnitKeys(int number);
    const char* unitKey(const char* base) const;
    unitData readUnit(const KWJSON& json) const;

    int _unitCnt = 0;
    std::string _resultUrl;
    int _effectId1 = 0;
    int _effectId2 = 0;
    int _effectId3 = 0;
    std::string _effectMessage;
    int _isRetry = 0;
    int _isUnitListSkip = 0;
    std::string _resultUrlRetry;
    std::string _resultUrlRetryFix;
    std::string _naviPath;
    std::string _backPath;
    std::string _platePath;
    std::string _headerPath;
    std::string _speak;
    std::string _effectName;
    int _beforeFlyerNum = 0;
    int _afterFlyerNum = 0;
    int _doorRare = 0;
    std::vector<unitData> _units;
    // Working table of setup: base field name to its key for the unit being read.
    std::map<std::string, std::string> _unitKeys;
};
