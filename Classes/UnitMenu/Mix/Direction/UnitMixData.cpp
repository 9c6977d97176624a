/*
 * Turns the keys of the result document into plain fields, then expands its comma-separated lists
 * into two tables that run side by side: the values at each level and the experience band of each
 * level. The fields come first because both tables are built from the level and level-up count
 * just read. The gauge figures are worked out from the bands when asked for. List pieces are read
 * through a helper that checks the index, so lists of different lengths can be combined.
 */
#include "UnitMenu/Mix/Direction/UnitMixData.h"

#include "Core/Json/KWJSON.h"
#include "Core/Json/DataConverter.h"

#include <algorithm>
#include <climits>

namespace {

// Piece k of a list, 0 when the list is shorter.
int pieceOf(const std::vector<int>& pieces, int index)
{
    return index >= 0 && index < static_cast<int>(pieces.size()) ? pieces[static_cast<std::size_t>(index)] : 0;
}

// The sums run in long long and are clamped only when stored, so 2147483647 plus a rise of 10
// stays 2147483647 instead of overflowing an int.
int saturated(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

std::vector<int> piecesOf(KWJSON* json, const char* key)
{
    std::vector<int> pieces;
    const std::string text = json->getStringByKey(key, "");
    // A missing or empty list stays without pieces, and each later look-up in it gives 0.
    if (!text.empty()) {
        DataConverter::splitString(pieces, text, ",");
    }
    return pieces;
}

} // namespace

UnitMixData::~UnitMixData() = default;

void UnitMixData::setup(KWJSON* document)
{
    // The RefPtr keeps a document made here alive for the whole read. If none can be made, the
    // fields stay as they were.
    const engine::RefPtr<KWJSON> held(document != nullptr ? document : KWJSON::create());
    KWJSON* json = held.get();
    if (json == nullptr) {
        return;
    }
    _resultUrl = json->getStringByKey("RESULT_URL", "");
    _isSuccess = json->getIntegerByKey("IS_SUCCESS", 1);
    _successFlg = json->getBoolByKey("SUCCESS_FLG", false);
    _materialNum = json->getIntegerByKey("CARD_COUNT", 0);
    for (int i = 0; i < kMaxMaterials; ++i) {
        // Keys count from 1 and the array from 0: MATE_CARD_ID1 goes to index 0, MATE_CARD_ID10 to
        // index 9.
        const std::string key = "MATE_CARD_ID" + std::to_string(i + 1);
        _materialIds[static_cast<std::size_t>(i)] = json->getIntegerByKey(key.c_str(), 0);
    }
    _unitId = json->getIntegerByKey("BASE_CARD_ID", 0);
    _getExp = json->getIntegerByKey("GET_EXP", 0);
    _beforeExp = json->getIntegerByKey("BEFORE_EXP", 0);
    _expFirst = json->getIntegerByKey("EXP_FIRST", 0);
    _lvNow = json->getIntegerByKey("LV_NOW", 0);
    _lvNowSkill = json->getIntegerByKey("LV_NOW_SKILL", 0);
    // A hostile count must not make the client build (and the gauge run through) millions of levels.
    _upLv = std::min(json->getIntegerByKey("UP_LV", 0), BattleResultData::kMaxCountedKeys);
    _upLvSkill = json->getIntegerByKey("UP_LV_SKILL", 0);
    _upLvMax = json->getIntegerByKey("UP_LV_MAX", 0);
    _lvMax = json->getIntegerByKey("LV_MAX", 0);
    _lvMaxSkill = json->getIntegerByKey("LV_MAX_SKILL", 0);
    _bgPath = json->getStringByKey("BG_PATH", kDefaultBgPath);
    // Comes last, as it works from _lvNow, _upLv and _expFirst set above.
    setupLvTable(json);
}

void UnitMixData::setupLvTable(KWJSON* json)
{
    // Emptied first, so a second setup does not add to the levels of the one before.
    _lvTable.clear();
    _bands.clear();
    const std::vector<int> exp = piecesOf(json, "EXP");
    const std::vector<int> hp = piecesOf(json, "HP");
    const std::vector<int> atk = piecesOf(json, "ATK");
    const std::vector<int> def = piecesOf(json, "DEF");
    const std::vector<int> re = piecesOf(json, "RE");
    const std::vector<int> spd = piecesOf(json, "SPD");
    // Piece 0 is the value at the level before, piece k the rise on reaching level LV_NOW + k.
    long long sums[5] = {0, 0, 0, 0, 0};
    // With LV_NOW 5, UP_LV 2 and HP "100,10,12" this gives level 5 with 100, level 6 with 110 (up
    // 10) and level 7 with 122 (up 12). A negative UP_LV skips the loop and leaves the table
    // empty.
    for (int k = 0; k <= _upLv; ++k) {
        lvData entry;
        entry.level = saturated(static_cast<long long>(_lvNow) + k);
        // Not summed like the five values below: the experience pieces are taken as they stand.
        entry.exp = pieceOf(exp, k);
        const int rises[5] = {pieceOf(hp, k), pieceOf(atk, k), pieceOf(def, k), pieceOf(re, k), pieceOf(spd, k)};
        for (int i = 0; i < 5; ++i) {
            sums[i] += rises[i];
        }
        entry.hp = saturated(sums[0]);
        entry.atk = saturated(sums[1]);
        entry.def = saturated(sums[2]);
        entry.re = saturated(sums[3]);
        entry.spd = saturated(sums[4]);
        if (k > 0) {
            entry.hpUp = rises[0];
            entry.atkUp = rises[1];
            entry.defUp = rises[2];
            entry.reUp = rises[3];
            entry.spdUp = rises[4];
        }
        _lvTable.push_back(entry);
    }
    // The band of level LV_NOW + k runs from EXP_FIRST (k = 0) or EXP[k - 1] up to EXP[k]; the
    // first band is there even without a table, as the gauge starts in it.
    for (int k = 0; k <= std::max(_upLv, 0); ++k) {
        // EXP_FIRST 50 and EXP "80,120" with one level-up give the bands 50 to 80 and 80 to 120.
        _bands.push_back(BattleResultData::expData{k == 0 ? _expFirst : pieceOf(exp, k - 1), pieceOf(exp, k)});
    }
}

int UnitMixData::getMaterialId(int index) const
{
    return index >= 0 && index < kMaxMaterials ? _materialIds[static_cast<std::size_t>(index)] : 0;
}

UnitMixData::lvData UnitMixData::getLvData(int level) const
{
    if (_lvTable.empty()) {
        return lvData{};
    }
    auto found =
        std::find_if(_lvTable.begin(), _lvTable.end(), [level](const lvData& entry) { return entry.level == level; });
    return found != _lvTable.end() ? *found : _lvTable.back();
}

float UnitMixData::calcStartPer() const
{
    return BattleResultData::startPerOf(_bands, _beforeExp);
}

float UnitMixData::calcAddPer() const
{
    return BattleResultData::addPerOf(_bands, _upLv, _beforeExp, _getExp);
}
