/*
 * Reads the tower's server reply into floors grouped by difficulty, reward floors, friends, a
 * deck, evo mate counts and the floors that have a ranking, then answers lookups on them. init()
 * has to run before setup(), which hands each container member to its own setupFor step. The map
 * from difficulty to floor group is the shared centre: ranking, selection and lookups by id all
 * work on it, so it is filled before they are. setupForDebug() fills the same state with a made-up
 * tower, without a reply.
 */
#include "ManyBattle/ManyBattleDataSource.h"

#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "ManyBattle/MBFloorData.h"
#include "ManyBattle/MBFloorEnemiesData.h"
#include "ManyBattle/MBFloorEnemyData.h"
#include "ManyBattle/MBFloorsData.h"
#include "ManyBattle/MBFriendsData.h"
#include "QOX/Common/QOXDecimalId.h"
#include "UnitMenu/Deck/QOXDeck.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"

#include <array>
#include <climits>
#include <functional>

namespace {

constexpr const char* kTag = "ManyBattleDataSource";

using Kind = engine::JsonNode::Kind;

// The words go into warnings only. A kind without a case of its own falls to the default and is
// named a boolean.
const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::Array:
        return "an array";
    case Kind::Object:
        return "an object";
    case Kind::String:
        return "a text";
    case Kind::Number:
        return "a number";
    case Kind::Null:
        return "null";
    default:
        return "a boolean";
    }
}

// A view of the reply's member when it is of the kind the tower reads; null when it is missing,
// and null with a warning when it is of another kind, so a damaged member leaves what was read
// before in place.
KWJSON* containerMember(KWJSON* json, const char* key, Kind wanted)
{
    // A wrapper without a node counts as one without the member, so both give null and no warning.
    // A member that is present but holds JSON null has a kind of its own and does reach the
    // warning below.
    const KWJSON::Node& node = json->getJsonData();
    const engine::JsonNode* item = node ? node->getItem(key) : nullptr;
    if (item == nullptr) {
        return nullptr;
    }
    if (item->kind() != wanted) {
        engine::Log::warning(kTag, std::string("\"") + key + "\" is " + kindName(item->kind()) + ", not " +
                                       kindName(wanted) + "; it is left out");
        return nullptr;
    }
    return KWJSON::createWithJSON(KWJSON::Node(node, item));
}

// A difficulty number written as an object key; false for a key that is no whole number.
bool difficultyOfKey(const std::string& key, int& difficulty)
{
    long long value = 0;
    // The range is tested on the wide value before the cast: 2147483648 is refused here, where a
    // cast first could turn it into a negative difficulty.
    if (!QOXDecimalId::fromText(key, value, true) || value < INT_MIN || value > INT_MAX) {
        engine::Log::warning(kTag, "the difficulty \"" + key + "\" is not a number; it is left out");
        return false;
    }
    difficulty = static_cast<int>(value);
    return true;
}

// Calls `read` with each difficulty of an object keyed by difficulty numbers and the array it
// holds, in key order; a key that is no number or a value that is no array is left out.
void forEachDifficultyList(KWJSON* object, const std::function<void(int, KWJSON*)>& read)
{
    std::vector<std::string> keys;
    object->getAllKeys(keys);
    for (const std::string& key : keys) {
        int difficulty = 0;
        if (!difficultyOfKey(key, difficulty)) {
            continue;
        }
        if (KWJSON* list = containerMember(object, key.c_str(), Kind::Array)) {
            read(difficulty, list);
        }
    }
}

// The integers of an array, each element read leniently (0 when it is not a number).
std::vector<int> integersOf(KWJSON* array)
{
    std::vector<int> values;
    // A bad element keeps its place as 0, so the result has as many values as the array has
    // elements.
    for (int index = 0; index < array->getDataSize(); ++index) {
        values.push_back(array->getIntegerByIndex(index, 0));
    }
    return values;
}

} // namespace

ManyBattleDataSource::ManyBattleDataSource() = default;

ManyBattleDataSource::~ManyBattleDataSource() = default;

bool ManyBattleDataSource::init()
{
    // setupForFriends() and setupForDeck() call into these objects without a null check, so they
    // must exist before the first setup().
    _friends = MBFriendsData::create();
    _deck = QOXDeck::create();
    return true;
}

void ManyBattleDataSource::setup(KWJSON* json)
{
    if (json == nullptr || !json->getJsonData()) {
        return;
    }
    if (json->getJsonData()->kind() != Kind::Object) {
        engine::Log::warning(kTag, std::string("the tower reply is ") + kindName(json->getJsonData()->kind()) +
                                       ", not an object; nothing is read");
        return;
    }
    // These plain values fall back to the default given here when the reply lacks them, so a later
    // reply without "cost" sets 0. The container members below behave differently: without theirs,
    // floors, friends and deck stay as they were.
    _costMax = json->getIntegerByKey("cost", 0);
    _recoveryItemNum = json->getIntegerByKey("recovery_item", 0);
    _floorIdSpecified = MBFloorData::floorIdFromText(json->getStringByKey("stage_id", "0"));
    // A missing "stage_open" counts as open because the fallback is 1; a reply with 0 or 2 gives
    // false.
    _floorOpenSpecified = json->getIntegerByKey("stage_open", 1) == 1;
    _resetTime = json->getStringByKey("reset_time", "");
    _backUrl = json->getStringByKey("url_back", "");
    _howtoUrl = json->getStringByKey("url_howto", "");
    _exchangeUrl = json->getStringByKey("url_exchange", "");
    _pvpExchangeUrl = json->getStringByKey("url_exchange_pvp", kDefaultPVPExchangeUrl);
    _deckUrl = json->getStringByKey("url_deck", "");
    _battleCheckUrl = json->getStringByKey("url_battle", "");
    _actRecoveryCoinUrl = json->getStringByKey("url_act_coin", "");
    _actRecoveryItemUrl = json->getStringByKey("url_act_item", "");
    _openAnimation = json->getIntegerByKey("open_animation", 0);

    // Floors come first because the default ranking is derived from them. The specified floor
    // comes last because it looks through the loaded floors and replaces the difficulty chosen in
    // setupForFloors().
    setupForFloors(containerMember(json, "floors", Kind::Object));
    setupForPickupRewards(containerMember(json, "reward_floors", Kind::Array));
    setupForFriends(containerMember(json, "friends", Kind::Array));
    setupForDeck(containerMember(json, "deck", Kind::Object));
    setupForEvoMates(containerMember(json, "evo_mate_num", Kind::Object));
    // Without the member every difficulty gets its open battle floors; a damaged one is no list
    // either, so it gets the same.
    setupForUnitRanking(containerMember(json, "ranking_floors", Kind::Object));
    applySpecifiedFloorId();
}

void ManyBattleDataSource::setupForFloors(KWJSON* floors)
{
    if (floors == nullptr) {
        return;
    }
    forEachDifficultyList(floors, [this](int difficulty, KWJSON* list) {
        for (int index = 0; index < list->getDataSize(); ++index) {
            KWJSON* entry = list->getJSONByIndex(index);
            // The null test has to stand first, since the kind is read through the entry. One bad
            // entry is skipped and the rest of the list still loads.
            if (entry == nullptr || entry->getJsonData()->kind() != Kind::Object) {
                engine::Log::warning(kTag, "floor " + std::to_string(index) + " of difficulty " +
                                               std::to_string(difficulty) + " is not an object; it is left out");
                continue;
            }
            MBFloorData* floor = MBFloorData::create();
            floor->setup(entry);
            addFloor(floor, difficulty);
        }
    });
    // The map is sorted, so its first key is the lowest difficulty: floors for 3, 1 and 2 select
    // 1. The test keeps begin() from being read on an empty map. applySpecifiedFloorId() may still
    // change the choice.
    if (!_floorsByDifficulty.empty()) {
        _selectedDifficulty = _floorsByDifficulty.begin()->first;
    }
}

void ManyBattleDataSource::setupForPickupRewards(KWJSON* rewardFloors)
{
    if (rewardFloors == nullptr) {
        return;
    }
    for (int number : integersOf(rewardFloors)) {
        _rewardFloorNumbers.push_back(number);
    }
}

void ManyBattleDataSource::setupForFriends(KWJSON* friends)
{
    if (friends != nullptr) {
        _friends->setup(friends);
    }
}

void ManyBattleDataSource::setupForDeck(KWJSON* deck)
{
    if (deck != nullptr) {
        // The deck reads a dictionary, not JSON, which is why setupForDebug() can build the same
        // kind of input by hand.
        _deck->setup(KWJSON::convertStringDictionary(deck, "", true));
    }
}

void ManyBattleDataSource::setupForEvoMates(KWJSON* evoMates)
{
    if (evoMates != nullptr) {
        // The member's keys are material ids written as text; getEvoMateNum() turns its number
        // into text to look one up.
        _evoMateNum = KWJSON::convertStringDictionary(evoMates, "", true);
    }
}

void ManyBattleDataSource::setupForUnitRanking(KWJSON* rankingFloors)
{
    // Emptied before either path, so no difficulty keeps its list from an earlier reply. An object
    // that is present but leaves out a difficulty gives that difficulty no ranking; the default is
    // used only when there is no object at all.
    _rankingFloors.clear();
    if (rankingFloors == nullptr) {
        setupDefaultUnitRanking();
        return;
    }
    forEachDifficultyList(rankingFloors,
                          [this](int difficulty, KWJSON* list) { _rankingFloors[difficulty] = integersOf(list); });
}

void ManyBattleDataSource::setupDefaultUnitRanking()
{
    _rankingFloors.clear();
    for (const auto& [difficulty, floors] : _floorsByDifficulty) {
        // The entry is made even when no floor qualifies, so such a difficulty has an empty list.
        std::vector<int>& numbers = _rankingFloors[difficulty];
        for (const auto& floor : floors->getFloors()) {
            if (floor->isEnemyFloor() && !floor->isLocked()) {
                numbers.push_back(floor->getFloorNumber());
            }
        }
    }
}

void ManyBattleDataSource::applySpecifiedFloorId()
{
    // Without a specified id, or with one that no difficulty holds, the selection made earlier
    // stands.
    if (!existSpecifiedFloorId()) {
        return;
    }
    for (const auto& [difficulty, floors] : _floorsByDifficulty) {
        if (MBFloorData* floor = floors->getFloorById(_floorIdSpecified)) {
            // The difficulty and the selected floor inside its group change together. Difficulties
            // are searched in ascending order and the first match ends the search.
            _selectedDifficulty = difficulty;
            floors->setSelectedFloor(floor);
            return;
        }
    }
}

void ManyBattleDataSource::addFloor(MBFloorData* floor, int difficulty)
{
    // Refused before the map is touched, because the lookup below inserts a slot for a new
    // difficulty and would leave a group without floors.
    if (floor == nullptr) {
        return;
    }
    // A reference into the map, so the new group is stored in its slot at once. The loops over the
    // map rely on this and use each group without a null check.
    engine::RefPtr<MBFloorsData>& floors = _floorsByDifficulty[difficulty];
    if (!floors) {
        floors = MBFloorsData::create();
    }
    floors->addFloor(floor);
}

MBFloorsData* ManyBattleDataSource::getFloors(int difficulty) const
{
    // find() is used because operator[] would insert an empty slot for an unknown difficulty. The
    // returned pointer is borrowed; the map keeps the group alive.
    auto found = _floorsByDifficulty.find(difficulty);
    return found == _floorsByDifficulty.end() ? nullptr : found->second.get();
}

MBFloorData* ManyBattleDataSource::getFloorById(std::int64_t floorId) const
{
    for (const auto& [difficulty, floors] : _floorsByDifficulty) {
        if (MBFloorData* floor = floors->getFloorById(floorId)) {
            return floor;
        }
    }
    return nullptr;
}

int ManyBattleDataSource::getEvoMateNum(int materialId) const
{
    // The dictionary is null until a reply has brought "evo_mate_num"; before that the count of
    // each material is 0.
    if (!_evoMateNum) {
        return 0;
    }
    return DataConverter::toInt(_evoMateNum->objectForKey(std::to_string(materialId)), 0);
}

std::vector<int> ManyBattleDataSource::getDifficulties() const
{
    std::vector<int> difficulties;
    // Ascending, as the map is sorted by difficulty.
    for (const auto& [difficulty, floors] : _floorsByDifficulty) {
        difficulties.push_back(difficulty);
    }
    return difficulties;
}

// Returns whether the selection changed, so a tower with one difficulty or none gives false. Only
// the difficulty moves; the selected floor inside each group is left alone.
bool ManyBattleDataSource::toNextDifficulty()
{
    if (_floorsByDifficulty.size() < 2) {
        return false;
    }
    // The next larger difficulty present, so a gap in the numbers skips nothing; after the
    // largest, the lowest.
    auto next = _floorsByDifficulty.upper_bound(_selectedDifficulty);
    // With difficulties 1, 2 and 5, selecting from 2 gives 5, and from 5 there is nothing larger,
    // so it wraps to 1.
    const int target = next == _floorsByDifficulty.end() ? _floorsByDifficulty.begin()->first : next->first;
    if (target == _selectedDifficulty) {
        return false;
    }
    _selectedDifficulty = target;
    return true;
}

// Gives floor number to floor id, the form MBUnitRankingDialog::setup() takes. The result is empty
// when the difficulty has no ranking list or no floors.
std::map<int, std::int64_t> ManyBattleDataSource::getUnitRankingFloors(int difficulty) const
{
    std::map<int, std::int64_t> result;
    auto numbers = _rankingFloors.find(difficulty);
    const MBFloorsData* floors = getFloors(difficulty);
    if (numbers == _rankingFloors.end() || floors == nullptr) {
        return result;
    }
    for (int number : numbers->second) {
        // A listed number without a loaded floor is dropped: a list of 1, 3 and 99 on a tower of
        // 30 floors gives entries for 1 and 3. A repeated number keeps its first entry, as
        // emplace() does not overwrite.
        if (const MBFloorData* floor = floors->getFloorByNumber(number)) {
            result.emplace(number, floor->getFloorID());
        }
    }
    return result;
}

namespace {

// One of the sample tower's floor looks, given to the floors in turn.
struct SampleFloor {
    const char* name;
    const char* rewardName;
    const char* rewardPath;
    engine::Color3B color;
    // Card ids, handed to setMCardId() in this order.
    std::array<int, 2> enemyIds;
};

const std::array<SampleFloor, 6> kSampleFloors = {{
    {"Ember Gate", "Tower Coin x100", "phtml/sp/image/battletower/item_homecoin.png", engine::Color3B(255, 0, 0), {101, 102}},
    {"Moss Hall", "Stone x1", "phtml/img/qox/login/item_stone.png", engine::Color3B(0, 255, 0), {102, 103}},
    {"Tide Stair", "Coin x5000", "phtml/img/qox/login/item_coin.png", engine::Color3B(0, 0, 255), {103, 101}},
    {"Dusk Court", "Medal x1", "phtml/sp/image/item/icon-medal_.png", engine::Color3B(255, 0, 255), {101, 103}},
    {"Ash Loft", "Supply Box", "phtml/img/qox/login/item_default.png", engine::Color3B(255, 127, 0), {102, 101}},
    {"Sun Spire", "Tower Coin x300", "phtml/sp/image/battletower/item_homecoin.png", engine::Color3B(255, 255, 0), {103, 102}},
}};

constexpr int kSampleBattleFloors = 30;

// Sets only what all sample floors share. The first floor and the free spaces are used just like
// this, while battle floors get their number, look and enemies in setupForDebug().
MBFloorData* sampleFloor(MBFloorData::Type type, float height)
{
    MBFloorData* floor = MBFloorData::create();
    floor->setType(type);
    floor->setFloorSize(engine::Size(400.0f, height));
    return floor;
}

// A party entry with the texts the party reader takes.
engine::Dictionary* sampleUnit(int memberCardId, int mCardId)
{
    engine::Dictionary* unit = engine::Dictionary::create();
    unit->setObject(DataConverter::toStringObject(memberCardId), "t_member_card_id");
    unit->setObject(DataConverter::toStringObject(mCardId), "m_card_id");
    unit->setObject(DataConverter::toStringObject(1), "lv");
    return unit;
}

} // namespace

void ManyBattleDataSource::setupForDebug()
{
    // Floors and reward numbers are emptied because the code below appends to both. Friends, URLs
    // and evo mate counts are not touched.
    _floorsByDifficulty.clear();
    _rewardFloorNumbers.clear();
    constexpr int difficulty = kFirstDifficulty;

    addFloor(sampleFloor(MBFloorData::First, 70.0f), difficulty);
    for (int number = 1; number <= kSampleBattleFloors; ++number) {
        // Numbers start at 1 and the looks at 0: floor 1 takes look 0, floor 6 look 5, and floor 7
        // starts over with look 0.
        const SampleFloor& look = kSampleFloors[static_cast<std::size_t>(number - 1) % kSampleFloors.size()];
        MBFloorData* floor = sampleFloor(MBFloorData::Enemy, 120.0f);
        // Id and number are equal here, so the sample's ranking map pairs each number with itself.
        floor->setFloorID(number);
        floor->setFloorNumber(number);
        floor->setFloorName(look.name);
        floor->setRewardName(look.rewardName);
        floor->setRewardPath(look.rewardPath);
        floor->setImageColor(look.color);
        floor->setAct(MBFloorData::kDefaultAct);
        // Floors 1 and 2 are cleared, 3 is open but not cleared, and 4 to 30 are locked.
        floor->setCleared(number <= 2 ? 1 : 0);
        floor->setLocked(number >= 4 ? 1 : 0);
        MBFloorEnemiesData* enemies = MBFloorEnemiesData::create();
        for (int enemyId : look.enemyIds) {
            MBFloorEnemyData* enemy = MBFloorEnemyData::create();
            enemy->setMCardId(enemyId);
            enemy->setAttr(MBFloorData::kDefaultBossAttr);
            enemies->addEnemy(enemy);
        }
        floor->setEnemiesData(enemies);
        addFloor(floor, difficulty);
        // Reward floors are 5, 10, 15, 20, 25 and 30.
        if (number % 5 == 0) {
            _rewardFloorNumbers.push_back(number);
        }
    }
    addFloor(sampleFloor(MBFloorData::FreeSpace, 120.0f), difficulty);
    addFloor(sampleFloor(MBFloorData::FreeSpace, 120.0f), difficulty);
    _selectedDifficulty = difficulty;

    engine::Dictionary* units = engine::Dictionary::create();
    const std::array<int, 5> mCardIds = {101, 102, 103, 101, 102};
    for (std::size_t slot = 0; slot < mCardIds.size(); ++slot) {
        // Slots are keyed "1" to "5", and the member card id equals the slot number, so two units
        // with the same card, such as slots 1 and 4, stay distinct.
        units->setObject(sampleUnit(static_cast<int>(slot) + 1, mCardIds[slot]), std::to_string(slot + 1));
    }
    engine::Dictionary* party = engine::Dictionary::create();
    party->setObject(DataConverter::toStringObject(0), "deck_no");
    party->setObject(DataConverter::toStringObject(80), "cost");
    party->setObject(DataConverter::toStringObject(10), "max_unit");
    party->setObject(units, "units");
    // A new deck, so nothing of an earlier party is carried over and init() need not have made
    // one.
    _deck = QOXDeck::create();
    _deck->setup(party);

    _costMax = 100;
    _recoveryItemNum = 10;
    _resetTime.clear();
    // Has to follow the floors, since it reads them: the open battle floors 1, 2 and 3 become the
    // sample's ranking.
    setupDefaultUnitRanking();
}
