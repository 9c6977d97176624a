/*
 * Holds one wave of a battle: it is read from a dictionary, answers queries and is turned back
 * into save dictionaries. setupWithData fills the fields, enemies and talks, then takes the start
 * waits from a save or deals them anew. The full save carries the set-up; the fast one carries the
 * remaining limits from the shared end monitor, the dealt waits and the enemies' quick saves. On
 * loading, restoredLoadData rebuilds the set-up dictionary and restoredLoadDataFast lays the fast
 * values over it, which gives the shape setupWithData reads.
 */
#include "Battle/BattleData.h"

#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/BattleEnemy.h"
#include "Battle/SavedValueTexts.h"
#include "Battle/System.h"
#include "Core/Json/DataConverter.h"
#include "Core/Json/LeadingInteger.h"
#include "Core/Save/SaveData.h"
#include "Core/Save/SaveDictionarySink.h"
#include "Core/Timer/TimeCounter.h"
#if DH_DEBUG_TOOLS
#include "Debug/BattleExt/TestBattleEnemy.h"
#endif

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr float kBaseStartWait = 200.0f;
constexpr int kDefaultUnitWaits = 5;
constexpr int kDefaultEnemyWaits = 11;
#if DH_DEBUG_TOOLS
// Enemies are numbered 11 to 22 in a wave.
constexpr std::size_t kMaxTestEnemies = 12;
#endif

// Looked up afresh on each call, so no pointer is kept past the system's life. Callers must handle
// null.
BattleEndMonitor* endMonitor()
{
    Battle::System* system = Battle::System::sharedSystem();
    return system != nullptr ? system->getEndMonitor() : nullptr;
}

// The battle's shuffles draw from lrand48, as every shuffle of the battle does.
void shuffle(std::vector<float>& waits)
{
    // Walks from the back: i places are still open and j falls in 0 to i - 1, so a wait may stay
    // where it is. A list of one or none draws no random number.
    for (std::size_t i = waits.size(); i > 1; --i) {
        const std::size_t j = static_cast<std::size_t>(engine::Random::lrand48()) % i;
        std::swap(waits[i - 1], waits[j]);
    }
}

// The texts of an array value (an empty array for anything else).
engine::Array* textsOf(engine::Ref* value)
{
    // The strings are made anew, so the result shares no items with the source. A null value fails
    // the cast and gives the empty array.
    engine::Array* texts = engine::Array::create();
    if (auto* array = dynamic_cast<engine::Array*>(value)) {
        for (engine::Ref* item : *array) {
            if (auto* text = dynamic_cast<engine::String*>(item)) {
                texts->addObject(engine::String::create(text->getString()));
            }
        }
    }
    return texts;
}

// Each enemy's full save dictionary.
engine::Array* savesOfEnemies(const engine::Array* enemies)
{
    engine::Array* saves = engine::Array::create();
    for (engine::Ref* item : *enemies) {
        auto* enemy = static_cast<BattleEnemy*>(item);
        // An enemy that gives no save leaves no entry, so the list can be shorter than the wave.
        if (SaveData* save = enemy->saveData()) {
            saves->addObject(save->getDataDictionary());
        }
    }
    return saves;
}

// Writing, restoring and copying between dictionaries all use these two keys, so they must stay
// the same in each.
constexpr const char* kDealtUnitWaitsKey = "dealt_unit_waits";
constexpr const char* kDealtEnemyWaitsKey = "dealt_enemy_waits";

// "150,120.5": the waits in list order, each as a text that reads back as the same float.
std::string textOfWaits(const std::vector<float>& waits)
{
    std::string text;
    for (float wait : waits) {
        if (!text.empty()) {
            text += ',';
        }
        text += SavedValueTexts::exactChars(wait).view();
    }
    return text;
}

// The waits of such a text; an entry that is no number ends the list there, so a damaged text
// gives no list rather than a wrong one.
std::vector<float> waitsOf(engine::Ref* value)
{
    std::vector<float> waits;
    std::vector<std::string> parts;
    DataConverter::splitString(parts, DataConverter::toString(value, ""), ",");
    for (const std::string& part : parts) {
        char* end = nullptr;
        // strtof stops at the first character that does not fit: "12x" gives 12, while "abc" moves
        // end nowhere and is refused. A number too large for a float becomes infinite and is
        // refused too. One refused entry drops the whole list, so "150,abc" gives no waits.
        const float wait = std::strtof(part.c_str(), &end);
        if (part.empty() || end == part.c_str() || !std::isfinite(wait)) {
            return {};
        }
        waits.push_back(wait);
    }
    return waits;
}

int positiveOr(engine::Dictionary* data, const char* key, int otherwise)
{
    // A missing value reads as 0 and is treated like a stored 0 or a negative one: a
    // "battle_end_turn" of 0 gives -1, which means no limit.
    const int value = DataConverter::toInt(data->objectForKey(key), 0);
    return value > 0 ? value : otherwise;
}

} // namespace

BattleData::~BattleData()
{
    // The arrays are emptied, not just released, so the enemies are let go even if someone still
    // holds an array from getEnemies. The null check covers a wave whose init failed part way.
    for (engine::Array* array : {_enemies.get(), _startTalk.get(), _endTalk.get()}) {
        if (array) {
            array->removeAllObjects();
        }
    }
}

bool BattleData::init()
{
    _enemies = engine::Array::create();
    _startTalk = engine::Array::create();
    _endTalk = engine::Array::create();
    return _enemies && _startTalk && _endTalk;
}

// ---- set-up ------------------------------------------------------------------------------------

void BattleData::setupWithData(engine::Dictionary* data)
{
    if (data == nullptr) {
        return;
    }
    _waveIndex = DataConverter::toInt(data->objectForKey("wave_index"), -1);
    _enemyCount = DataConverter::toInt(data->objectForKey("vs_num"), 0);
    _layoutType = DataConverter::toInt(data->objectForKey("layout_type"), 0);
    _bgmId = DataConverter::toInt(data->objectForKey("bgm"), 0);
    _startEffectId = DataConverter::toInt(data->objectForKey("start_effect_id"), 0);
    _startWaits = DataConverter::toString(data->objectForKey("start_waits"), "");

    // These three calls add to the arrays and do not clear them, so a wave object is meant to be
    // set up once.
    setupEnemiesWithData(DataConverter::toArrayObject(data->objectForKey("vss")));
    setupStartTalksWithData(DataConverter::toArrayObject(data->objectForKey("speaks_start")));
    setupEndTalksWithData(DataConverter::toArrayObject(data->objectForKey("speaks_end")));

    // This must follow the reading of _startWaits, which convertStartWaits parses. Dealing
    // shuffles at random, so dealt lists in the dictionary take precedence.
    if (!restoreDealtStartWaits(data)) {
        convertStartWaits();
    }

    setupBattleEndTurn(data);
    setupBattleEndWait(data);
    setupBattleEndResult(data);
    setupBattleEndCommand(data);
    setupBattleEndTime(data);
}

void BattleData::setupEnemiesWithData(engine::Array* array)
{
    // SIZE_MAX means no limit in practice. The lambda captures nothing, which lets it pass as the
    // plain function pointer addEnemies takes.
    addEnemies(
        array, [](unsigned int number) { return BattleEnemy::createWithCharacterNumber(number); }, SIZE_MAX);
}

void BattleData::addEnemies(engine::Array* array, BattleEnemy* (*make)(unsigned int), std::size_t limit)
{
    if (array == nullptr) {
        return;
    }
    // The number also serves as the counter: number - 11 is how many have been handed out. With a
    // limit of 12 the enemies get 11 to 22, and a thirteenth dictionary finds 23 - 11 = 12 and
    // stops the loop. Entries that are not dictionaries use up no number, but an enemy that cannot
    // be made does.
    unsigned int number = 11;
    for (engine::Ref* item : *array) {
        auto* data = dynamic_cast<engine::Dictionary*>(item);
        if (data == nullptr) {
            continue;
        }
        if (number - 11 >= limit) {
            engine::Log::warning("BattleData", "a wave has more than " + std::to_string(limit) +
                                                   " enemies; only the first " + std::to_string(limit) + " take part");
            break;
        }
        BattleEnemy* enemy = make(number++);
        if (enemy == nullptr) {
            continue;
        }
        enemy->setupWithData(data);
        _enemies->addObject(enemy);
    }
}

#if DH_DEBUG_TOOLS
void BattleData::setupWithTestData(engine::Dictionary* data)
{
    if (data == nullptr) {
        return;
    }
    // The other fields are left alone, so on a fresh wave the index stays -1, no end condition is
    // set and, with _startWaits empty, the default waits apply.
    _enemyCount = DataConverter::toInt(data->objectForKey("vs_num"), 0);
    _layoutType = DataConverter::toInt(data->objectForKey("layout_type"), 0);
    addEnemies(
        DataConverter::toArrayObject(data->objectForKey("vss")),
        [](unsigned int number) -> BattleEnemy* { return TestBattleEnemy::createWithCharacterNumber(number); },
        kMaxTestEnemies);
    convertStartWaits();
}
#endif

void BattleData::setupStartTalksWithData(engine::Array* array)
{
    _startTalk->addObjectsFromArray(textsOf(array));
}

void BattleData::setupEndTalksWithData(engine::Array* array)
{
    _endTalk->addObjectsFromArray(textsOf(array));
}

void BattleData::setupBattleEndTurn(engine::Dictionary* data)
{
    _battleEndTurn = positiveOr(data, "battle_end_turn", -1);
}

void BattleData::setupBattleEndWait(engine::Dictionary* data)
{
    _battleEndWait = positiveOr(data, "battle_end_wait", -1);
    if (_battleEndWait > 0) {
        // A budget saved at 0 was spent: the wave resumes already finished by the wait rule. Only
        // a negative value means that nothing was saved.
        const int saved = DataConverter::toInt(data->objectForKey("battle_end_wait_save"), -1);
        // With a budget of 500, a saved 120 gives 120 and a saved 0 gives 0, while a missing or
        // negative value gives -1.
        _battleEndWaitSave = saved >= 0 ? saved : -1;
    }
}

void BattleData::setupBattleEndResult(engine::Dictionary* data)
{
    _battleEndResult = positiveOr(data, "battle_end_result", -1);
}

void BattleData::setupBattleEndCommand(engine::Dictionary* data)
{
    _battleEndCommand = DataConverter::toString(data->objectForKey("battle_end_command"), "");
}

void BattleData::setupBattleEndTime(engine::Dictionary* data)
{
    // Both times are reset first, so a dictionary without the keys clears what an earlier set-up
    // left.
    _battleEndTime = TimeCounter::TIME_INVALID;
    const float time = DataConverter::toFloat(data->objectForKey("battle_end_time"), 0.0f);
    if (time > 0.0f) {
        _battleEndTime = time;
    }
    _battleEndTimeSave = TimeCounter::TIME_INVALID;
    // The limit above must be greater than 0 to count, but the remaining time is taken as saved,
    // so a remaining time of 0 is kept.
    if (data->hasKey("battle_end_time_save")) {
        _battleEndTimeSave =
            DataConverter::toFloat(data->objectForKey("battle_end_time_save"), TimeCounter::TIME_INVALID);
    }
}

void BattleData::convertStartWaits()
{
    std::vector<float> units;
    std::vector<float> enemies;
    // The units get 200, 212, 224, 236 and 248, the enemies 206, 218 and so on up to 326. The
    // offset of 6 places each enemy between two units, so no two defaults are equal.
    for (int i = 0; i < kDefaultUnitWaits; ++i) {
        units.push_back(kBaseStartWait + 12.0f * static_cast<float>(i));
    }
    for (int j = 0; j < kDefaultEnemyWaits; ++j) {
        enemies.push_back(kBaseStartWait + 12.0f * static_cast<float>(j) + 6.0f);
    }
    // The defaults are stored before the text is looked at, so each early return below leaves both
    // sides with waits.
    _convertedStartWaits = {{kSideUnits, units}, {kSideEnemies, enemies}};
    if (_startWaits.empty()) {
        return;
    }
    units.clear();
    enemies.clear();
    std::vector<std::string> entries;
    DataConverter::splitString(entries, _startWaits, "#");
    for (const std::string& entry : entries) {
        std::vector<std::string> parts;
        DataConverter::splitString(parts, entry, ",");
        if (parts.size() < 2) {
            continue;
        }
        // The text holds offsets from the base: "1,30#2,10.5#2,0" gives the units 230 and the
        // enemies 210.5 and 200, before shuffling. A second part that is no number counts as
        // offset 0.
        const float wait = std::strtof(parts[1].c_str(), nullptr) + kBaseStartWait;
        (leadingInteger<int>(parts[0]) == kSideUnits ? units : enemies).push_back(wait);
    }
    // A text for one side alone is dropped whole: "1,30" leaves the default waits on both sides,
    // not 230 for the units.
    if (units.empty() || enemies.empty()) {
        return;
    }
    // Both shuffles draw from the same random sequence, so swapping these two calls would change
    // the deal for a given seed.
    shuffle(units);
    shuffle(enemies);
    _convertedStartWaits = {{kSideUnits, std::move(units)}, {kSideEnemies, std::move(enemies)}};
}

bool BattleData::restoreDealtStartWaits(engine::Dictionary* data)
{
    // A dictionary that lacks either key makes setupWithData deal the waits itself.
    if (!data->hasKey(kDealtUnitWaitsKey) || !data->hasKey(kDealtEnemyWaitsKey)) {
        return false;
    }
    const std::vector<float> units = waitsOf(data->objectForKey(kDealtUnitWaitsKey));
    const std::vector<float> enemies = waitsOf(data->objectForKey(kDealtEnemyWaitsKey));
    if (units.empty() || enemies.empty()) {
        return false;
    }
    // The saved waits already include the base of 200 and are in their shuffled order, so they are
    // neither offset nor shuffled again.
    _convertedStartWaits = {{kSideUnits, units}, {kSideEnemies, enemies}};
    return true;
}

void BattleData::addSaveDataOfDealtStartWaits(SaveValueSink& out) const
{
    for (const auto& [side, key] :
         {std::pair{kSideUnits, kDealtUnitWaitsKey}, std::pair{kSideEnemies, kDealtEnemyWaitsKey}}) {
        const auto found = _convertedStartWaits.find(side);
        // A side without a list is written as an empty text. waitsOf reads that back as no waits,
        // and restoreDealtStartWaits then refuses both lists.
        out.text(key, found != _convertedStartWaits.end() ? textOfWaits(found->second) : "");
    }
}

// ---- queries -----------------------------------------------------------------------------------

BattleEnemy* BattleData::getEnemyByNumber(unsigned int number) const
{
    // The cast relies on the array holding nothing but BattleEnemy objects. addEnemies keeps to
    // that, and so must code that changes the array through getEnemies.
    for (engine::Ref* item : *_enemies) {
        auto* enemy = static_cast<BattleEnemy*>(item);
        if (enemy->getCharacterNumber() == number) {
            return enemy;
        }
    }
    return nullptr;
}

bool BattleData::isBattleEndTurn(int turn) const
{
    // The first test keeps an unset limit of -1 from matching, since any turn from 0 up would pass
    // the second one.
    return _battleEndTurn >= 1 && turn >= _battleEndTurn;
}

int BattleData::createSaveValueOfBattleEndWait() const
{
    BattleEndMonitor* monitor = endMonitor();
    // Only the running wave's record takes the monitor's values: a later wave keeps its whole
    // budget for its own start.
    if (monitor == nullptr || !monitor->isMonitoringWave(_waveIndex)) {
        return -1;
    }
    const float wait = monitor->getCurrentWait();
    // Converting a float outside the range of int is undefined, so such waits are clamped. INT_MAX
    // as a float rounds up to 2147483648, which no longer fits, hence the strict comparison. NaN
    // fails both comparisons and ends as 0. A wait within range loses its fraction: 12.9 is saved
    // as 12.
    if (!(wait > static_cast<float>(INT_MIN) && wait < static_cast<float>(INT_MAX))) {
        return wait > 0.0f ? INT_MAX : (wait < 0.0f ? INT_MIN : 0);
    }
    return static_cast<int>(wait);
}

float BattleData::createSaveValueOfBattleEndTime() const
{
    BattleEndMonitor* monitor = endMonitor();
    // The same wave test as for the wait: a wave that is not being monitored saves the invalid
    // time, not another wave's remaining time.
    return monitor != nullptr && monitor->isMonitoringWave(_waveIndex) ? monitor->getRemainingTimeInSeconds()
                                                                       : TimeCounter::TIME_INVALID;
}

// ---- save records ------------------------------------------------------------------------------

bool BattleData::hasNothingToSave() const
{
    // The full and the fast save both ask this, so a wave gives either both records or neither. An
    // enemy count below 1 blocks them even when enemies were made.
    return _enemies->count() == 0 || _enemyCount < 1;
}

engine::Array* BattleData::saveDataOfEnemies() const
{
    return savesOfEnemies(_enemies.get());
}

engine::Array* BattleData::saveDataOfSpeaksStart() const
{
    return textsOf(_startTalk.get());
}

engine::Array* BattleData::saveDataOfSpeaksEnd() const
{
    return textsOf(_endTalk.get());
}

SaveData* BattleData::saveData()
{
    SaveData* save = hasNothingToSave() ? nullptr : SaveData::create(kSaveName);
    if (!save) {
        return nullptr;
    }
    engine::Dictionary* data = engine::Dictionary::create();
    // The full save holds the limits as set up. What is left of the wait and the time goes only
    // into the fast save.
    SavedValueTexts::set<int>(data,
                              {{"wave_index", _waveIndex}, {"vs_num", _enemyCount}, {"layout_type", _layoutType}});
    data->setObject(DataConverter::toStringObject(_startWaits), "start_waits");
    SavedValueTexts::set<int>(data, {{"bgm", _bgmId},
                                     {"battle_end_turn", _battleEndTurn},
                                     {"battle_end_wait", _battleEndWait},
                                     {"battle_end_result", _battleEndResult}});
    data->setObject(DataConverter::toStringObject(_battleEndCommand), "battle_end_command");
    // An unset time is written as its negative marker. setupBattleEndTime accepts only times above
    // 0, so it reads back as unset, as the limits of -1 do through positiveOr.
    data->setObject(DataConverter::toStringObject(_battleEndTime), "battle_end_time");
    data->setObject(DataConverter::toStringObject(_startEffectId), "start_effect_id");
    // The sink writes into the same dictionary, so the dealt waits end up beside the other keys.
    SaveDictionarySink out(data);
    addSaveDataOfDealtStartWaits(out);
    data->setObject(saveDataOfEnemies(), "vss");
    data->setObject(saveDataOfSpeaksStart(), "speaks_start");
    data->setObject(saveDataOfSpeaksEnd(), "speaks_end");
    save->setData(data);
    return save;
}

SaveData* BattleData::saveDataFast()
{
    SaveData* save = hasSaveValuesFast() ? SaveData::create(kSaveName) : nullptr;
    if (!save) {
        return nullptr;
    }
    SaveDictionarySink out;
    writeSaveValuesFast(out);
    save->setData(out.root());
    return save;
}

void BattleData::writeSaveValuesFast(SaveValueSink& out) const
{
    // restoredLoadDataFast compares this index with the set-up's and merges nothing without it.
    out.integer("wave_index", _waveIndex);
    out.integer("battle_end_wait_save", createSaveValueOfBattleEndWait());
    out.decimal("battle_end_time_save", createSaveValueOfBattleEndTime());
    addSaveDataOfDealtStartWaits(out);
    out.openArray("vss");
    for (engine::Ref* item : *_enemies) {
        const auto* enemy = static_cast<const BattleEnemy*>(item);
        if (enemy->hasSaveValuesFast()) {
            // Entries of an array have no name, hence the empty key. Each open needs its own
            // close, and the last one below ends "vss".
            out.openDictionary("");
            enemy->writeSaveValuesFast(out);
            out.close();
        }
    }
    out.close();
}

engine::Array* BattleData::restoredLoadDataOfEnemies(engine::Ref* saved)
{
    engine::Array* enemies = engine::Array::create();
    auto* list = dynamic_cast<engine::Array*>(saved);
    // One enemy serves as the reader for the whole list and never joins the wave. It is not made
    // when there is no list to read.
    BattleEnemy* reader = list != nullptr ? BattleEnemy::createWithCharacterNumber(11) : nullptr;
    if (reader == nullptr) {
        return enemies;
    }
    for (engine::Ref* item : *list) {
        if (auto* enemy = dynamic_cast<engine::Dictionary*>(item)) {
            enemies->addObject(reader->restoredLoadData(enemy));
        }
    }
    return enemies;
}

engine::Array* BattleData::restoredLoadDataOfEnemiesFast(engine::Ref* savedFast, engine::Ref* setup)
{
    engine::Array* enemies = engine::Array::create();
    auto* quick = dynamic_cast<engine::Array*>(savedFast);
    auto* full = dynamic_cast<engine::Array*>(setup);
    BattleEnemy* reader = quick != nullptr && full != nullptr ? BattleEnemy::createWithCharacterNumber(11) : nullptr;
    if (reader == nullptr) {
        return enemies;
    }
    // The enemies are paired by position and the loop ends with the shorter list: two quick
    // entries against three set-up ones give at most two enemies.
    for (std::size_t i = 0; i < quick->count() && i < full->count(); ++i) {
        auto* quickEnemy = dynamic_cast<engine::Dictionary*>(quick->getObjectAtIndex(i));
        auto* setupEnemy = dynamic_cast<engine::Dictionary*>(full->getObjectAtIndex(i));
        if (quickEnemy != nullptr && setupEnemy != nullptr) {
            enemies->addObject(reader->restoredLoadDataFast(quickEnemy, setupEnemy));
        }
    }
    return enemies;
}

engine::Array* BattleData::restoredLoadDataOfSpeaksStart(engine::Ref* saved)
{
    return textsOf(saved);
}

engine::Array* BattleData::restoredLoadDataOfSpeaksEnd(engine::Ref* saved)
{
    return textsOf(saved);
}

engine::Dictionary* BattleData::restoredLoadData(engine::Dictionary* saved)
{
    engine::Dictionary* data = engine::Dictionary::create();
    // For null the new, still empty dictionary is its own source, so the steps below need no null
    // checks.
    const engine::Dictionary* from = saved != nullptr ? saved : data;
    SavedValueTexts::copyAs<int>(
        from, data,
        {"vs_num", "layout_type", "bgm", "battle_end_turn", "battle_end_wait", "battle_end_result", "start_effect_id"},
        true);
    SavedValueTexts::copyAs<float>(from, data, {"battle_end_time"}, true);
    SavedValueTexts::copyPresent(
        from, data, {"wave_index", "start_waits", "battle_end_command", kDealtUnitWaitsKey, kDealtEnemyWaitsKey});
    // A missing list becomes an empty array here, so the restored dictionary has all three lists.
    data->setObject(restoredLoadDataOfEnemies(from->objectForKey("vss")), "vss");
    data->setObject(restoredLoadDataOfSpeaksStart(from->objectForKey("speaks_start")), "speaks_start");
    data->setObject(restoredLoadDataOfSpeaksEnd(from->objectForKey("speaks_end")), "speaks_end");
    return data;
}

engine::Dictionary* BattleData::restoredLoadDataFast(engine::Dictionary* savedFast, engine::Dictionary* setup)
{
    // The set-up dictionary is changed in place and returned, so the caller's own copy shows the
    // merged values too.
    engine::Dictionary* data = setup != nullptr ? setup : engine::Dictionary::create();
    // The key is tested on both sides because a missing index would read as 0 and pass for the
    // first wave. On a mismatch the set-up goes back unchanged, and the wave starts from its full
    // save.
    if (savedFast == nullptr || !savedFast->hasKey("wave_index") || !data->hasKey("wave_index") ||
        DataConverter::toInt(savedFast->objectForKey("wave_index"), 0) !=
            DataConverter::toInt(data->objectForKey("wave_index"), 0)) {
        return data;
    }
    SavedValueTexts::copyAs<int>(savedFast, data, {"battle_end_wait_save"}, true);
    SavedValueTexts::copyAs<float>(savedFast, data, {"battle_end_time_save"}, true);
    // The waits of the fast save replace those the full save put under the same keys.
    SavedValueTexts::copyPresent(savedFast, data, {kDealtUnitWaitsKey, kDealtEnemyWaitsKey});
    // Without a quick list the enemies of the set-up stay as they are; merging with nothing would
    // empty the wave.
    if (savedFast->hasKey("vss")) {
        data->setObject(restoredLoadDataOfEnemiesFast(savedFast->objectForKey("vss"), data->objectForKey("vss")),
                        "vss");
    }
    return data;
}
