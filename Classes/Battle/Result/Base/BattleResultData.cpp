/*
 * Turns the battle's JSON reply into typed records and answers the result pages' questions about
 * them. The reply is flat: lists come as a count plus keys numbered from 1, or as comma-separated
 * text. setup reads the counts first, then passes them to one helper per group, and each helper
 * clears its list before filling it, so a second setup replaces the first. The getters return
 * copies and give a default record for an index or id they do not know. The experience spans feed
 * the gauge's start and fill amounts.
 */
#include "Battle/Result/Base/BattleResultData.h"

#include "Battle/BattleQuestRetryData.h"
#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"

#include "engine/base/Dictionary.h"

#include <algorithm>
#include <climits>

namespace {

// The keys of a counted family: the family name followed by the index in decimal.
std::string counted(const char* family, int index)
{
    // counted("CARD_HP", 2) gives "CARD_HP2".
    return std::string(family) + std::to_string(index);
}

int intOf(KWJSON* json, const std::string& key, int def)
{
    return json->getIntegerByKey(key.c_str(), def);
}

std::string textOf(KWJSON* json, const std::string& key, const char* def = "")
{
    return json->getStringByKey(key.c_str(), def);
}

bool flagOf(KWJSON* json, const std::string& key, bool def = false)
{
    return json->getBoolByKey(key.c_str(), def);
}

// A count as the reply gives it, kept within 0 and the cap on counted keys.
int countOf(KWJSON* json, const char* key)
{
    // A count of -3 becomes 0 and its loop does not run; one above the cap is cut to it, which
    // bounds the key look-ups and records a reply can cause.
    return std::clamp(json->getIntegerByKey(key, 0), 0, BattleResultData::kMaxCountedKeys);
}

// Piece i of a list, 0 when the list is shorter.
int pieceOf(const std::vector<int>& pieces, int index)
{
    return index >= 0 && index < static_cast<int>(pieces.size()) ? pieces[static_cast<std::size_t>(index)] : 0;
}

int saturated(long long value)
{
    // Experience differences are computed in long long and may leave the int range; clamping pins
    // them to the nearest limit where a plain cast would change the value.
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// The look-ups' "none" records: id -1, empty texts and zero numbers.
BattleResultData::unitData noUnit()
{
    BattleResultData::unitData unit;
    // Only the numbers are set here. The id of -1 and the empty texts come from the record's own
    // defaults, so changing those changes what a failed look-up reports.
    unit.rare = unit.level = unit.hp = unit.cost = unit.atk = unit.def = unit.re = unit.spd = 0;
    std::fill(std::begin(unit.commandIds), std::end(unit.commandIds), 0);
    return unit;
}

BattleResultData::equipData noEquipment()
{
    BattleResultData::equipData equipment;
    equipment.rare = equipment.level = equipment.hp = equipment.atk = equipment.def = equipment.re = equipment.spd = 0;
    return equipment;
}

// One integer of a record read from a counted key family, -1 when the key is absent.
template <typename Record> struct CountedInt {
    int Record::*member;
    const char* family;
};

template <typename Record, std::size_t N>
void readCountedInts(KWJSON* json, int index, Record& record, const CountedInt<Record> (&fields)[N])
{
    for (const CountedInt<Record>& field : fields) {
        // For index 2 the pair of hp and "CARD_HP" reads "CARD_HP2" into record.hp. A new integer
        // field needs only a new pair in the caller's table.
        record.*field.member = intOf(json, counted(field.family, index), -1);
    }
}

// The kind is also the index into the counts array of setupItems.
struct ItemKeys {
    int kind;
    const char* idKey;
    const char* newKey;
};

// The order of the rows is the order in which the kinds are stored in _items.
constexpr ItemKeys kItemKeys[] = {
    {BattleResultData::KIND_UNIT, "CARD_ID", "CARD_IS_NEW"},
    {BattleResultData::KIND_MATERIAL, "MATE_ID", "MATE_IS_NEW"},
    {BattleResultData::KIND_EQUIPMENT, "EQ_ID", "EQ_IS_NEW"},
    {BattleResultData::KIND_RECIPE, "RECIPE_ID", "RECIPE_IS_NEW"},
};

} // namespace

BattleResultData::BattleResultData() = default;

BattleResultData::~BattleResultData()
{
    if (_retryData != nullptr) {
        _retryData->release();
    }
}

bool BattleResultData::init()
{
    // One blank span, so index 0 exists even before setup has run.
    _expTable.assign(1, expData{});
    return true;
}

engine::RefPtr<KWJSON> BattleResultData::documentOrEmpty(KWJSON* json)
{
    return engine::RefPtr<KWJSON>(json != nullptr ? json : KWJSON::create());
}

void BattleResultData::setup(KWJSON* document)
{
    // Holds a reference while the helpers read. A null document is replaced by an empty one, so
    // every field takes its default instead of keeping an earlier result.
    const engine::RefPtr<KWJSON> held = documentOrEmpty(document);
    KWJSON* json = held.get();
    if (json == nullptr) {
        return;
    }
    _mapName = json->getStringByKey("EPSODE_NAME", "");
    _stageName = json->getStringByKey("STAGE_NAME", "");
    _coinValue = json->getIntegerByKey("POINT_GET", 0);
    _manaValue = json->getIntegerByKey("MANA_GET", 0);
    _level = json->getIntegerByKey("LEVEL", 0);
    // Must be read before setupLevelups, which loops up to it.
    _levelupCount = countOf(json, "LEVEL_UP_NUM");

    setupExpTable(json);
    setupLevelups(json);

    // The card and equipment counts are each used twice, for the item list and for the detail
    // records, so both cover the same numbered keys.
    const int cardCount = countOf(json, "CARD_NUM");
    const int mateCount = countOf(json, "MATE_NUM");
    const int equipCount = countOf(json, "EQ_NUM");
    const int recipeCount = countOf(json, "RECIPE_NUM");
    setupItems(json, cardCount, mateCount, equipCount, recipeCount);
    setupUnits(json, cardCount);
    setupEquipments(json, equipCount);
    setupFirstClear(json);
    setupRewards(json);
    setupFriend(json);

    _resultUrl1 = json->getStringByKey("RESULT_URL", "");
    _resultUrl2 = json->getStringByKey("RESULT_URL2", "");
    _resultUrlAuto = json->getStringByKey("RESULT_URL_AUTO", "");
    _coinSellValue = json->getIntegerByKey("POINT_SELL", 0);

    setupPossessionData(json->getArrayByKey("POSSESSION"));
    setupRetryData(json);
}

void BattleResultData::setupExpTable(KWJSON* json)
{
    std::vector<int> pieces;
    DataConverter::splitString(pieces, json->getStringByKey("EXP", ""), ",");
    _expGet = json->getIntegerByKey("EXP_GET", 0);
    _expBefore = json->getIntegerByKey("EXP_BEFORE", 0);
    _expFirst = json->getIntegerByKey("EXP_FIRST", 0);

    // Entry k spans from where entry k - 1 ends; the first begins where the level before the
    // battle began.
    _expTable.clear();
    // With EXP "100,250,450" and EXP_FIRST 40 the spans are 40 to 100, 100 to 250 and 250 to 450.
    // When the list has no pieces a single entry ending at 0 remains, so the table is not empty.
    _expTable.push_back(expData{_expFirst, pieceOf(pieces, 0)});
    for (std::size_t k = 1; k < pieces.size(); ++k) {
        _expTable.push_back(expData{pieces[k - 1], pieces[k]});
    }
}

void BattleResultData::setupLevelups(KWJSON* json)
{
    std::vector<int> acts;
    std::vector<int> costs;
    std::vector<int> friends;
    DataConverter::splitString(acts, json->getStringByKey("LV_ACT", ""), ",");
    DataConverter::splitString(costs, json->getStringByKey("LV_COST", ""), ",");
    DataConverter::splitString(friends, json->getStringByKey("LV_FRIEND_NUM", ""), ",");

    // Piece 0 of each list belongs to no level gained; a list cut short gives 0 for the rest.
    _levelups.clear();
    for (int i = 1; i <= _levelupCount; ++i) {
        // The keys and pieces count from 1 but the vector from 0: the first level gained reads
        // "LEVEL1" and piece 1, and getLevelUpData(0) returns it.
        _levelups.push_back(
            levelupData{intOf(json, counted("LEVEL", i), 0), pieceOf(acts, i), pieceOf(costs, i), pieceOf(friends, i)});
    }
}

void BattleResultData::setupItems(KWJSON* json, int cardCount, int mateCount, int equipCount, int recipeCount)
{
    // Indexed by kind below, so the KIND_ values must follow this order: units, materials,
    // equipment, recipes.
    const int counts[] = {cardCount, mateCount, equipCount, recipeCount};
    _items.clear();
    for (const ItemKeys& keys : kItemKeys) {
        for (int i = 1; i <= counts[keys.kind]; ++i) {
            getItemData item;
            item.id = intOf(json, counted(keys.idKey, i), -1);
            item.kind = keys.kind;
            item.isNew = intOf(json, counted(keys.newKey, i), 0) != 0;
            if (keys.kind == KIND_UNIT) {
                item.isSell = intOf(json, counted("CARD_IS_SELL", i), 0) != 0;
            }
            if (keys.kind == KIND_MATERIAL) {
                // "MATE_NUM" alone is the number of material entries; with an index, as in
                // "MATE_NUM1", it is the quantity of that entry.
                item.count = intOf(json, counted("MATE_NUM", i), 0);
            }
            _items.push_back(item);
        }
    }
}

void BattleResultData::setupUnits(KWJSON* json, int cardCount)
{
    static constexpr CountedInt<unitData> kUnitInts[] = {
        {&unitData::rare, "CARD_RARE"}, {&unitData::level, "CARD_LV"}, {&unitData::hp, "CARD_HP"},
        {&unitData::cost, "CARD_COST"}, {&unitData::atk, "CARD_ATK"},  {&unitData::def, "CARD_DEF"},
        {&unitData::re, "CARD_RE"},     {&unitData::spd, "CARD_SPD"},
    };
    _units.clear();
    for (int i = 1; i <= cardCount; ++i) {
        unitData unit;
        // A record is stored even when its keys are absent, with -1 for the integers, so the list
        // has cardCount entries.
        unit.id = intOf(json, counted("CARD_ID", i), -1);
        unit.name = textOf(json, counted("CARD_NAME", i));
        readCountedInts(json, i, unit, kUnitInts);
        for (int c = 0; c < 4; ++c) {
            const std::string command = "CARD_COMMAND" + std::to_string(c + 1);
            // The command number stands inside the key and the card index at its end: command 2 of
            // card 3 reads "CARD_COMMAND2_ID3" and "CARD_COMMAND2_3".
            unit.commandIds[c] = intOf(json, counted((command + "_ID").c_str(), i), -1);
            unit.commandNames[c] = textOf(json, counted((command + "_").c_str(), i));
        }
        unit.leader = textOf(json, counted("CARD_LEADER", i));
        unit.message = textOf(json, counted("CARD_MESSAGE", i));
        _units.push_back(unit);
    }
}

void BattleResultData::setupEquipments(KWJSON* json, int equipCount)
{
    static constexpr CountedInt<equipData> kEquipInts[] = {
        {&equipData::rare, "EQ_RARE"}, {&equipData::level, "EQ_LV"}, {&equipData::hp, "EQ_HP"},
        {&equipData::atk, "EQ_ATK"},   {&equipData::def, "EQ_DEF"},  {&equipData::re, "EQ_RE"},
        {&equipData::spd, "EQ_SPD"},
    };
    _equipments.clear();
    for (int i = 1; i <= equipCount; ++i) {
        equipData equipment;
        equipment.id = intOf(json, counted("EQ_ID", i), -1);
        equipment.name = textOf(json, counted("EQ_NAME", i));
        readCountedInts(json, i, equipment, kEquipInts);
        equipment.message = textOf(json, counted("EQ_MESSAGE", i));
        _equipments.push_back(equipment);
    }
}

void BattleResultData::setupFirstClear(KWJSON* json)
{
    _firstClear = firstClearData{};
    _firstClear.isFirstClear = flagOf(json, "IS_FIRST_CLEAR");
    _firstClear.itemId = intOf(json, "FIRST_CLEAR_ITEM_ID", 0);
    _firstClear.itemPath = textOf(json, "FIRST_CLEAR_ITEM_PATH");
    _firstClear.text = textOf(json, "FIRST_CLEAR_TEXT");
    _firstClear.hasNext = flagOf(json, "HAS_NEXT");
}

void BattleResultData::setupRewards(KWJSON* json)
{
    _rewardCount = countOf(json, "EVENT_REWARD_NUM");
    _rewards.clear();
    for (int i = 1; i <= _rewardCount; ++i) {
        // Filled by position, so the order here must match the order of the fields in rewardData.
        _rewards.push_back(rewardData{
            textOf(json, counted("EVENT_REWARD_HEADER_TEXT", i)), textOf(json, counted("EVENT_REWARD_POINT_TEXT", i)),
            textOf(json, counted("EVENT_REWARD_ITEM_PATH", i)), textOf(json, counted("EVENT_REWARD_ITEM_TEXT", i))});
    }
}

void BattleResultData::setupFriend(KWJSON* json)
{
    _friend = friendData{};
    _friend.friendId = intOf(json, "FRIEND_ID", 0);
    _friend.name = textOf(json, "FRIEND_NAME");
    _friend.level = intOf(json, "FRIEND_LEVEL", 1);
    _friend.friendFlag = intOf(json, "FRIEND_FLG", 0);
    _friend.friendIsMax = flagOf(json, "FRIEND_IS_MAX");
    _friend.mineIsMax = flagOf(json, "MINE_IS_MAX");

    unitData& unit = _friend.unit;
    unit.id = intOf(json, "FRIEND_CARD_ID", 100001);
    unit.name = textOf(json, "FRIEND_CARD_NAME");
    unit.rare = intOf(json, "FRIEND_CARD_RARE", 3);
    unit.level = intOf(json, "FRIEND_CARD_LEVEL", 1);
    unit.hp = intOf(json, "FRIEND_HP", 0);
    unit.cost = intOf(json, "FRIEND_CARD_COST", 0);
    unit.atk = intOf(json, "FRIEND_ATK", 0);
    unit.def = intOf(json, "FRIEND_DEF", 0);
    unit.re = intOf(json, "FRIEND_RE", 0);
    unit.spd = intOf(json, "FRIEND_SPD", 0);
    for (int c = 0; c < 4; ++c) {
        // The reply is not asked for the friend's command ids; they are simply the positions 1 to
        // 4.
        unit.commandIds[c] = c + 1;
        unit.commandNames[c] = textOf(json, counted("FRIEND_CARD_COMMAND", c + 1));
    }
    unit.leader = textOf(json, "FRIEND_CARD_LEADER_SKILL");
    unit.message = textOf(json, "FRIEND_CARD_LEADER_SKILL_BODY");
}

void BattleResultData::setupRetryData(KWJSON* json)
{
    BattleQuestRetryData* retry = BattleQuestRetryData::create();
    if (retry == nullptr) {
        return;
    }
    // The reference taken here is given back by the destructor or by the next setup. The old
    // object is released only once a new one exists, so a failed create leaves the member as it
    // was.
    retry->retain();
    if (_retryData != nullptr) {
        _retryData->release();
    }
    _retryData = retry;
    // Without the object every value stays 0, so the auto cycle stays closed.
    _retryData->setupWithJson(json->getArrayByKey("quest_retry_array"));
}

void BattleResultData::setupPossessionData(KWJSON* object)
{
    _possessions.clear();
    if (object == nullptr || object->getDataSize() == 0) {
        return;
    }
    engine::Dictionary* entries = KWJSON::convertStringDictionary(object, "", true);
    if (entries == nullptr) {
        return;
    }
    for (const std::string& key : entries->keys()) {
        // An entry that is not itself a dictionary casts to null and is skipped; the others keep
        // the order of keys().
        auto* entry = dynamic_cast<engine::Dictionary*>(entries->objectForKey(key));
        if (entry == nullptr) {
            continue;
        }
        _possessions.push_back(possessionData{DataConverter::toString(entry->objectForKey("ICON_PATH"), ""),
                                              DataConverter::toString(entry->objectForKey("NUM"), "")});
    }
}

BattleResultData::expData BattleResultData::getExpData(int index) const
{
    if (index < 0 || index >= static_cast<int>(_expTable.size())) {
        return expData{};
    }
    return _expTable[static_cast<std::size_t>(index)];
}

int BattleResultData::getExpRest(int index) const
{
    const expData span = getExpData(index);
    // Widening one operand before the subtraction keeps the difference from overflowing int.
    return saturated(static_cast<long long>(span.next) - span.start);
}

int BattleResultData::getExpRestLast() const
{
    // The last span belongs to the level reached. With spans ending at 450, 90 experience before
    // and 200 gained, 450 - 90 - 200 leaves 160 to the next level.
    const expData last = getExpData(static_cast<int>(_expTable.size()) - 1);
    return saturated(static_cast<long long>(last.next) - _expBefore - _expGet);
}

// The share of a span that exp has filled: 90 in the span 40 to 100 is 50/60, about 0.83. The
// result is not limited to 0 to 1, so callers must clamp it. An index outside the table gives 0.
double BattleResultData::spanRatio(const std::vector<expData>& spans, int index, long long exp)
{
    if (index < 0 || index >= static_cast<int>(spans.size())) {
        return 0.0;
    }
    const expData& span = spans[static_cast<std::size_t>(index)];
    const long long width = static_cast<long long>(span.next) - span.start;
    // A span without width has no filled part; dividing by it would hand the gauge NaN or infinity.
    if (width <= 0) {
        return 0.0;
    }
    return static_cast<double>(exp - span.start) / static_cast<double>(width);
}

float BattleResultData::startPerOf(const std::vector<expData>& spans, long long before)
{
    return static_cast<float>(std::clamp(spanRatio(spans, 0, before), 0.0, 1.0));
}

// The gauge's whole travel in units of one full level. Take spans 40 to 100, 100 to 250 and 250 to
// 450, 90 before, 200 gained and 2 level-ups: about 0.17 finishes the first level, 1 covers the
// second, and (290 - 250) / 200 = 0.2 fills the third, about 1.37 in all.
float BattleResultData::addPerOf(const std::vector<expData>& spans, int levelups, long long before, long long gained)
{
    // Also keeps the clamp below valid, whose upper bound would fall under its lower one for
    // counts below -1.
    if (levelups < 0) {
        return 0.0f;
    }
    double added = 0.0;
    // The start of the span is added only because spanRatio subtracts it again: a gain of 15 in
    // the span 40 to 100 gives 15/60 = 0.25, whatever the experience before.
    if (levelups == 0) {
        // The gain alone, measured in the span of the level before.
        added = spanRatio(spans, 0, (spans.empty() ? 0 : spans.front().start) + gained);
    } else {
        // The rest of the level before, the full levels in between, and the filled part of the
        // level reached.
        added = (1.0 - startPerOf(spans, before)) + (levelups - 1) + spanRatio(spans, levelups, before + gained);
    }
    // The travel touches at most levelups + 1 levels, the one before the battle and each one
    // gained.
    return static_cast<float>(std::clamp(added, 0.0, static_cast<double>(levelups) + 1.0));
}

float BattleResultData::calcStartPer() const
{
    return startPerOf(_expTable, _expBefore);
}

float BattleResultData::calcAddPer() const
{
    return addPerOf(_expTable, _levelupCount, _expBefore, _expGet);
}

BattleResultData::levelupData BattleResultData::getLevelUpData(int index) const
{
    if (index < 0 || index >= static_cast<int>(_levelups.size())) {
        return levelupData{};
    }
    return _levelups[static_cast<std::size_t>(index)];
}

BattleResultData::unitData BattleResultData::getUnitDataWithId(int id) const
{
    // When the same unit was gained more than once, the first record with that id is returned for
    // each of them.
    auto found = std::find_if(_units.begin(), _units.end(), [id](const unitData& unit) { return unit.id == id; });
    return found != _units.end() ? *found : noUnit();
}

BattleResultData::equipData BattleResultData::getEquipDataWithId(int id) const
{
    auto found = std::find_if(_equipments.begin(), _equipments.end(),
                              [id](const equipData& equipment) { return equipment.id == id; });
    return found != _equipments.end() ? *found : noEquipment();
}

std::vector<BattleResultData::getItemData> BattleResultData::getItemDatasWithType(int kind) const
{
    std::vector<getItemData> items;
    // Keeps the stored order, so position n within a kind stays the same between calls.
    std::copy_if(_items.begin(), _items.end(), std::back_inserter(items),
                 [kind](const getItemData& item) { return item.kind == kind; });
    return items;
}

int BattleResultData::getCountWithType(int kind) const
{
    return static_cast<int>(
        std::count_if(_items.begin(), _items.end(), [kind](const getItemData& item) { return item.kind == kind; }));
}

BattleResultData::getItemData BattleResultData::getItemDataWithType(int kind, int n) const
{
    const std::vector<getItemData> items = getItemDatasWithType(kind);
    // Here n counts within the kind, not within _items. The fallback item still carries the
    // requested kind, so a caller can tell what was asked for.
    if (n < 0 || n >= static_cast<int>(items.size())) {
        getItemData none;
        none.kind = kind;
        return none;
    }
    return items[static_cast<std::size_t>(n)];
}

BattleResultData::rewardData BattleResultData::getRewardData(int index) const
{
    if (index < 0 || index >= static_cast<int>(_rewards.size())) {
        return rewardData{};
    }
    return _rewards[static_cast<std::size_t>(index)];
}

bool BattleResultData::isFriendData() const
{
    // Both the level and the unit id must be valid; a level of 0 or an id of 0 is enough to report
    // no friend data.
    return _friend.level >= 1 && _friend.unit.id > 0;
}

bool BattleResultData::isHeFriend() const
{
    return _friend.friendFlag == 1;
}

bool BattleResultData::canAuto() const
{
    // Tests whether the retry data opens the auto cycle, while isAuto tests whether it is switched
    // on. Only a flag of exactly 1 counts, and both are false until the retry data exists.
    return _retryData != nullptr && _retryData->getOpenRetryFlg() == 1;
}

bool BattleResultData::isAuto() const
{
    return _retryData != nullptr && _retryData->getUseRetryFlg() == 1;
}

void BattleResultData::setAuto(bool on)
{
    // Before the retry data exists the call has no effect, and isAuto goes on returning false.
    if (_retryData != nullptr) {
        _retryData->setUseRetryFlg(on ? 1 : 0);
    }
}
