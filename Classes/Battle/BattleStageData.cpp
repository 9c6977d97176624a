/*
 * Holds the state of one battle stage and moves it between a set-up dictionary, the live fields
 * and two save records. setupWithData fills the fields and pushes clocks, turn order and elapsed
 * time into the shared battle system; saveData and saveDataFast gather both again. To resume,
 * restoredLoadData turns the full save into a set-up dictionary, restoredLoadDataFast lays the
 * quick save's values over it, and setupWithData reads the result. A key must therefore be spelled
 * alike in the writer, the restore step and the reader. Work that needs the battle system is
 * skipped, or saved as zero, while there is none.
 */
#include "Battle/BattleStageData.h"

#include "Battle/AT/ATManager.h"
#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattlePartyStatus.h"
#include "Battle/BattleQuestRetryData.h"
#include "Battle/BattleSpecialBoss.h"
#include "Battle/DeckInfo.h"
#include "Battle/SavedValueTexts.h"
#include "Battle/Stage/BattleCombo.h"
#include "Battle/System.h"
#include "Connection/ServerSettings.h"
#include "Core/Json/DataConverter.h"
#include "Core/Save/PreparedRandomAccessor.h"
#include "Core/Save/SaveData.h"
#include "Core/Save/SaveDictionarySink.h"
#include "Core/Timer/StopWatch.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/UserDefault.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

// The AT manager's carry of AT time short of a whole unit, and its stand-by list ("1,11": the
// character numbers, oldest first).
constexpr const char* kCarryOverATKey = "at_carry_over";
// The quick and full saves write this key through the same method, both restore methods copy it
// and initTotalWaitInBattle reads it, so a changed key would no longer find the lists in existing
// saves.
constexpr const char* kStandByKey = "standby_numbers";

Battle::System* battleSystem()
{
    return Battle::System::sharedSystem();
}

// Null while there is no battle system; callers test for it, which lets a stage be set up or saved
// without one.
ATManager* atManager()
{
    Battle::System* system = battleSystem();
    return system != nullptr ? system->getATManager() : nullptr;
}

BattleEndMonitor* endMonitor()
{
    Battle::System* system = battleSystem();
    return system != nullptr ? system->getEndMonitor() : nullptr;
}

// A sum that stops at the int range instead of wrapping round.
int saturatedSum(int a, int b)
{
    // Added in 64 bits, where two ints cannot overflow, then cut to the int range: INT_MAX + 1
    // stays INT_MAX.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

std::string textOf(engine::Dictionary* data, const char* key)
{
    return DataConverter::toString(data->objectForKey(key), "");
}

// A missing key gives 0, so setting up a second time resets such a field instead of keeping the
// value of the earlier set-up.
int intOf(engine::Dictionary* data, const char* key)
{
    return DataConverter::toInt(data->objectForKey(key), 0);
}

// The quick save's retry choice and stamina figures laid over the full save's.
void restoredQuestRetryFast(engine::Dictionary* savedFast, engine::Dictionary* setup)
{
    auto* quick = DataConverter::toDictionaryObject(savedFast->objectForKey("quest_retry_array"));
    // This record serves only for its conversion method. The stage's own retry data is built
    // later, by initQuestRetry, from the merged dictionary.
    BattleQuestRetryData* retry = quick != nullptr ? BattleQuestRetryData::create() : nullptr;
    if (retry == nullptr) {
        return;
    }
    // The full save's entry is the base, so a key that only the full save has, such as "act_use",
    // survives the merge. Without a full entry the quick values go into a new dictionary.
    auto* full = DataConverter::toDictionaryObject(setup->objectForKey("quest_retry_array"));
    setup->setObject(retry->restoredLoadDataFast(quick, full != nullptr ? full : engine::Dictionary::create()),
                     "quest_retry_array");
}

bool boolOf(engine::Dictionary* data, const char* key)
{
    return DataConverter::toBool(data->objectForKey(key), false);
}

} // namespace

BattleStageData::BattleStageData() = default;

BattleStageData::~BattleStageData()
{
    _tresureBoxes.clear();
    _formationIndexMap.clear();
}

bool BattleStageData::init()
{
    return true;
}

// ---- set-up ------------------------------------------------------------------------------------

void BattleStageData::setupWithData(engine::Dictionary* data)
{
    if (data == nullptr) {
        return;
    }
    _key = textOf(data, "key");
    _stageName = textOf(data, "stage_name");
    _leaderSkill1 = textOf(data, "leader_skill1");
    _leaderSkill2 = textOf(data, "leader_skill2");
    _resultUrl = textOf(data, "result_url");
    _battleEnded = boolOf(data, "battle_ended");
    _battleEndedConnected = boolOf(data, "battle_ended_connected");
    _tutorial = boolOf(data, "tutorial");
    _useStaminaComplete = boolOf(data, "use_stamina_complete");
    _battleId = intOf(data, "battle_id");
    _battleType = intOf(data, "battle_type");
    _stageId = intOf(data, "m_stage_id");
    _battleCount = intOf(data, "battle_count");
    _backgroundId = intOf(data, "background_id");
    _entryUnitCount = intOf(data, "my_num");
    _sumPoint = intOf(data, "point_sum");
    _sumMana = intOf(data, "mana_sum");
    _amount = intOf(data, "amount");
    _headUi = intOf(data, "head_ui");
    _autoBattle = intOf(data, "is_auto_battle");
    if (_autoBattle == 0) {
        // The flag is also passed on to the battle system, but only to switch auto battle off; a
        // non-zero value is just kept in the field.
        if (Battle::System* system = battleSystem()) {
            system->disableAutoBattle();
        }
    }
    _stageIndex = intOf(data, "battle_stage_index");
    initSpecialBosses(data);
    // Only the presence of the key counts, not its value. Both saves write it.
    _setup = data->hasKey("setup");
    _silverCoinNum = intOf(data, "get_silver_coin_num");
    _manaNum = intOf(data, "get_mana_num");
    _battleAfterEffectId = intOf(data, "battle_after_effect_id");
    _hitCountMax = intOf(data, "hit_count_max");
    _battleWinJingleNo = intOf(data, "battle_win_no");
    _battleLoseJingleNo = intOf(data, "battle_lose_no");
    initGetTresureNumByRare(data);
    initContinueCountLimit(data);
    // From here several steps write into the AT manager and the end monitor rather than into this
    // object, so the battle system has to exist before the set-up for the clocks and the turn
    // order to be restored.
    initTotalWaitInBattle(data);
    initPartyStatus(data);
    initTotalTimeInBattle(data);
    initRealPlayingTime(data);
    initBackgroundEffectID(data);
    initFormationIndexMap(data);
    initDeckInfo(data);
    initWaveStartEffectType(data);
    // Needs "random_ref_index" in the dictionary to go on from the saved place;
    // restoredLoadDataFast puts it there, and without it the accessor starts at 0.
    setupRandomAccessor(data);
    initQuestRetry(data);
}

void BattleStageData::initSpecialBosses(engine::Dictionary* data)
{
    // A new array for each set-up, so bosses of an earlier one do not pile up. It also exists when
    // the stage has no boss list, and isSpecialBoss then finds it empty.
    _specialBosses = engine::Array::create();
    auto* list = DataConverter::toArrayObject(data->objectForKey("sbosses"));
    if (list == nullptr || !_specialBosses) {
        return;
    }
    for (engine::Ref* item : *list) {
        // An entry that is not a dictionary is skipped, so the array ends up with
        // BattleSpecialBoss objects only; later loops cast its items without a check on the
        // strength of this.
        auto* boss = dynamic_cast<engine::Dictionary*>(item);
        BattleSpecialBoss* special = boss != nullptr ? BattleSpecialBoss::create() : nullptr;
        if (special == nullptr) {
            continue;
        }
        special->setupWithData(boss);
        _specialBosses->addObject(special);
    }
}

void BattleStageData::initGetTresureNumByRare(engine::Dictionary* data)
{
    // Cleared before the null test, so a set-up without the key leaves no boxes from before.
    _tresureBoxes.clear();
    auto* boxes = DataConverter::toDictionaryObject(data->objectForKey("get_tresure_box_num_by_rare"));
    if (boxes == nullptr) {
        return;
    }
    for (const std::string& rarityText : boxes->keys()) {
        // The rarity is the key itself, as text: {"2": "5"} becomes five boxes of rarity 2. A key
        // or count that does not read as a positive number is dropped, which matches the filter
        // used when saving.
        const int rarity = DataConverter::toInt(engine::String::create(rarityText), 0);
        const int count = DataConverter::toInt(boxes->objectForKey(rarityText), 0);
        if (rarity > 0 && count > 0) {
            _tresureBoxes[rarity] = count;
        }
    }
}

void BattleStageData::initContinueCountLimit(engine::Dictionary* data)
{
    // -1 stands for no limit. Only an Integer object replaces it; a limit given as text is ignored
    // here, which is why restoredLoadData converts "continue_limit" to an integer first.
    _continueCountLimit = -1;
    if (auto* limit = dynamic_cast<engine::Integer*>(data->objectForKey("continue_limit"))) {
        _continueCountLimit = limit->getValue();
    }
}

void BattleStageData::initTotalWaitInBattle(engine::Dictionary* data)
{
    ATManager* manager = atManager();
    if (manager == nullptr) {
        return;
    }
    // Without the key the manager's present value is left alone, unlike the plain fields, which
    // fall back to 0.
    if (data->hasKey("total_wait")) {
        manager->setTotalProgressWait(DataConverter::toDouble(data->objectForKey("total_wait"), 0.0));
    }
    // The AT time short of a whole unit and the characters whose turn had come, so that the
    // resumed clock and turn order go on from where they stood.
    if (data->hasKey(kCarryOverATKey)) {
        manager->setCarryOverAT(DataConverter::toFloat(data->objectForKey(kCarryOverATKey), 0.0f));
    }
    // A stage without the list (a new battle, a file written before the list was kept) starts
    // its wave with an empty one.
    std::vector<std::string> parts;
    DataConverter::splitString(parts, DataConverter::toString(data->objectForKey(kStandByKey), ""), ",");
    std::vector<int> numbers;
    for (const std::string& part : parts) {
        // Parts that are not positive numbers are dropped, and the order is kept because it is the
        // turn order: "1,11" gives 1, then 11.
        if (const int number = DataConverter::toInt(engine::String::create(part), 0); number > 0) {
            numbers.push_back(number);
        }
    }
    manager->restoreStandByCharacterNumbers(numbers);
}

void BattleStageData::initPartyStatus(engine::Dictionary* data)
{
    auto* display = dynamic_cast<engine::String*>(data->objectForKey("pt_status_text"));
    auto* setup = dynamic_cast<engine::String*>(data->objectForKey("pt_status"));
    // Both texts must be String objects, though they may be empty. If either is missing no status
    // is made, and the one already held stays.
    BattlePartyStatus* status = display != nullptr && setup != nullptr ? BattlePartyStatus::create() : nullptr;
    if (status == nullptr) {
        return;
    }
    status->setup(setup->getString());
    status->setDisplayText(display->getString());
    _partyStatus = status;
}

void BattleStageData::initTotalTimeInBattle(engine::Dictionary* data)
{
    BattleEndMonitor* monitor = endMonitor();
    // The monitor's total is set only when the key is present, so a set-up without it does not put
    // a running total back to zero.
    if (monitor != nullptr && data->hasKey("total_time")) {
        engine::Ref* total = data->objectForKey("total_time");
        // Read back in double; a set-up dictionary made before may hold it as a float.
        auto* single = dynamic_cast<engine::Float*>(total);
        monitor->setElapsedTimeTotal(single != nullptr ? static_cast<double>(single->getValue())
                                                       : DataConverter::toDouble(total, 0.0));
    }
}

void BattleStageData::initRealPlayingTime(engine::Dictionary* data)
{
    ATManager* manager = atManager();
    // The stop watch is tested apart from the manager, since a manager may have none.
    if (manager != nullptr && manager->getStopWatch() != nullptr && data->hasKey("playing_time")) {
        manager->getStopWatch()->setTimeBySec(DataConverter::toFloat(data->objectForKey("playing_time"), 0.0f));
    }
}

void BattleStageData::initBackgroundEffectID(engine::Dictionary* data)
{
    _backgroundEffectBack.clear();
    _backgroundEffectFront.clear();
    if (data->hasKey("background_ef_back")) {
        _backgroundEffectBack = textOf(data, "background_ef_back");
    }
    if (data->hasKey("background_ef_front")) {
        _backgroundEffectFront = textOf(data, "background_ef_front");
    }
}

void BattleStageData::initFormationIndexMap(engine::Dictionary* data)
{
    // A set-up without formation data returns before the clear and so keeps the former map, unlike
    // the treasure boxes, which are emptied first.
    auto* formation = DataConverter::toDictionaryObject(data->objectForKey("formation_data"));
    if (formation == nullptr) {
        return;
    }
    _formationIndexMap.clear();
    for (const std::string& identifier : formation->keys()) {
        // The value is read as text first so that an absent or empty index can be told from a real
        // 0. An empty one adds no entry, and getFormationIndex then answers -1 for that
        // identifier.
        const std::string index = DataConverter::toString(formation->objectForKey(identifier), "");
        if (index.empty()) {
            continue;
        }
        _formationIndexMap[DataConverter::toInt(engine::String::create(identifier), 0)] =
            DataConverter::toInt(engine::String::create(index), 0);
    }
}

void BattleStageData::initDeckInfo(engine::Dictionary* data)
{
    // A missing deck number reads as 0. The info is built anew and loaded at once, replacing the
    // one from an earlier set-up.
    _deckInfo = std::make_unique<Battle::DeckInfo>(intOf(data, Battle::DeckInfo::KEY_NUMBER));
    _deckInfo->load();
}

void BattleStageData::initWaveStartEffectType(engine::Dictionary* data)
{
    // The fallback is 1 here, not the 0 that intOf would give.
    _waveStartEffectType = DataConverter::toInt(data->objectForKey("start_type"), 1);
}

void BattleStageData::setupRandomAccessor(engine::Dictionary* data)
{
    // The only step of the set-up that accepts a null dictionary; null and a missing key both
    // start at index 0.
    _randomAccessor = std::make_unique<PreparedRandomAccessor>(data != nullptr ? intOf(data, "random_ref_index") : 0);
}

void BattleStageData::initQuestRetry(engine::Dictionary* data)
{
    // Made anew even without the key, so no retry state of an earlier set-up remains. Its fields
    // are then all 0, and with an open retry flag of 0 nothing about retry is saved.
    _questRetryData = BattleQuestRetryData::create();
    if (_questRetryData && data->hasKey("quest_retry_array")) {
        _questRetryData->setupWithData(DataConverter::toDictionaryObject(data->objectForKey("quest_retry_array")));
    }
}

// ---- flags and counters ------------------------------------------------------------------------

bool BattleStageData::isSpecialBoss() const
{
    return _specialBosses && _specialBosses->count() > 0;
}

BattleSpecialBoss* BattleStageData::getSpecialBossByStageIndex(int index) const
{
    if (!isSpecialBoss()) {
        return nullptr;
    }
    // The index counts from 0, while the data counts waves from 1: a boss with "no" 3 is found
    // under index 2. When two bosses share a wave, the first in the list is returned.
    for (engine::Ref* item : *_specialBosses) {
        auto* boss = static_cast<BattleSpecialBoss*>(item);
        if (boss->getStageIndex() == index) {
            return boss;
        }
    }
    return nullptr;
}

void BattleStageData::setHitCountMax(int count)
{
    // Can only raise the maximum: after 12, a call with 8 leaves 12.
    _hitCountMax = std::max(_hitCountMax, count);
}

int BattleStageData::getRemainingContinueCount() const
{
    if (!isSetContinueLimit()) {
        return -1;
    }
    // The number of continues used lives in the user defaults, not in this object, so the result
    // can change between calls without the stage being touched.
    const int used = engine::UserDefault::getInstance()->getIntegerForKey("battleContinueCount", 0);
    // Never below 0: a limit of 3 with 1 used leaves 2, with 5 used leaves 0. INT_MIN has no
    // positive counterpart in an int, so it is swapped for INT_MAX before the sum instead of being
    // negated.
    return std::max(0, saturatedSum(_continueCountLimit, used == INT_MIN ? INT_MAX : -used));
}

void BattleStageData::addAmount(int amount)
{
    _amount = saturatedSum(_amount, amount);
}

void BattleStageData::subAmount(int amount)
{
    // Subtracting more than there is leaves 0: 10 less 15 gives 0, not -5. INT_MIN is replaced
    // because negating it would overflow.
    _amount = std::max(0, saturatedSum(_amount, amount == INT_MIN ? INT_MAX : -amount));
}

void BattleStageData::countupGotSilverCoin(int count)
{
    _silverCoinNum = saturatedSum(_silverCoinNum, count);
}

void BattleStageData::countupGotMana(int count)
{
    _manaNum = saturatedSum(_manaNum, count);
}

void BattleStageData::countupGotTresureBox(int count, int rarity)
{
    // Without this test a count of 0 would still create an entry in the map, and a negative one
    // would lower the boxes already won.
    if (count <= 0) {
        return;
    }
    // A rarity below 1 is counted as rarity 1, since entries under 0 or less would be left out of
    // the save. A rarity not seen yet starts from 0.
    int& boxes = _tresureBoxes[rarity < 1 ? 1 : rarity];
    boxes = saturatedSum(boxes, count);
}

int BattleStageData::getTresureBoxCountByRare(int rarity) const
{
    // Looked up with find because the method is const and the index operator would add an entry
    // for each rarity asked about.
    auto it = _tresureBoxes.find(rarity);
    return it == _tresureBoxes.end() ? 0 : it->second;
}

int BattleStageData::getTresureBoxNumAll() const
{
    int all = 0;
    // Adds up rarities 1 to 3; a box stored under a higher rarity is saved but does not enter this
    // total.
    for (int rarity = 1; rarity <= 3; ++rarity) {
        all = saturatedSum(all, getTresureBoxCountByRare(rarity));
    }
    return all;
}

// ---- formation ---------------------------------------------------------------------------------

void BattleStageData::initPartyFormation(const std::vector<BattleFormation::Place>& places)
{
    _partyFormation = std::make_unique<BattleFormation>(places);
}

int BattleStageData::getFormationIndex(int identifier) const
{
    // -1 marks an identifier without a place, as 0 is a valid index. The map comes from the set-up
    // data alone; initPartyFormation does not fill it.
    auto it = _formationIndexMap.find(identifier);
    return it == _formationIndexMap.end() ? -1 : it->second;
}

// ---- result URL --------------------------------------------------------------------------------

std::string BattleStageData::getResultURL() const
{
    // Only a native link is taken as given. Any other URL, even one that merely mentions
    // "native:" in its path or query, would post the result to whatever host it names (a plain
    // http one in clear text with the login blob), so it falls back like an https one.
    if (_resultUrl.rfind("native:", 0) == 0) {
        return _resultUrl;
    }
    return ServerSettings::getGameServerUrl() + kResultPath;
}

// ---- save records ------------------------------------------------------------------------------

engine::Array* BattleStageData::createSaveDataOfSpecialBosses() const
{
    engine::Array* bosses = engine::Array::create();
    // Reads the array without a null test, so the caller checks isSpecialBoss first, as saveData
    // does.
    for (engine::Ref* item : *_specialBosses) {
        bosses->addObject(static_cast<BattleSpecialBoss*>(item)->createSaveData());
    }
    return bosses;
}

void BattleStageData::createSaveDataOfGetTresureNumByRare(SaveValueSink& out) const
{
    // The dictionary opened here has to be closed again before returning, or the values the caller
    // writes next would land among the rarities.
    out.openDictionary("get_tresure_box_num_by_rare");
    for (const auto& [rarity, count] : _tresureBoxes) {
        // Keeps a zero or negative count, which the reader would drop anyway, out of the save.
        if (rarity > 0 && count > 0) {
            out.integer(DataConverter::numberChars(rarity).view(), count);
        }
    }
    out.close();
}

void BattleStageData::addSaveDataOfTotalWaitInBattle(SaveValueSink& out) const
{
    ATManager* manager = atManager();
    // The total is written even without a manager, as 0; the carry and the stand-by list are then
    // left out altogether.
    out.decimal("total_wait", manager != nullptr ? manager->getTotalProgressWait() : 0.0);
    if (manager == nullptr) {
        return;
    }
    out.text(kCarryOverATKey, SavedValueTexts::exactChars(manager->getCarryOverAT()).view());
    std::string standBy;
    for (int number : manager->getStandByCharacterNumbers()) {
        // The comma goes before each number except the first, so an empty list gives an empty text
        // and there is no trailing comma for the reader to split on.
        if (!standBy.empty()) {
            standBy += ',';
        }
        standBy += DataConverter::numberChars(number).view();
    }
    out.text(kStandByKey, standBy);
}

void BattleStageData::addSaveDataOfPartyStatus(engine::Dictionary* data) const
{
    // Without a status both keys are still written, with empty texts. initPartyStatus accepts
    // these as strings, so a restored stage gets a status made from empty text.
    data->setObject(DataConverter::toStringObject(_partyStatus ? _partyStatus->createSaveStringOfSetup() : ""),
                    "pt_status");
    data->setObject(DataConverter::toStringObject(_partyStatus ? _partyStatus->createSaveStringOfDisplay() : ""),
                    "pt_status_text");
}

void BattleStageData::addSaveDataOfTotalTimeInBattle(SaveValueSink& out) const
{
    BattleEndMonitor* monitor = endMonitor();
    // Goes through exactChars, like the AT carry, and not through decimal as the other times do;
    // the reader takes it back as a double.
    out.text("total_time", SavedValueTexts::exactChars(monitor != nullptr ? monitor->getElapsedTimeTotal() : 0.0).view());
}

void BattleStageData::addSaveDataOfRealPlayingTime(SaveValueSink& out) const
{
    ATManager* manager = atManager();
    StopWatch* watch = manager != nullptr ? manager->getStopWatch() : nullptr;
    out.decimal("playing_time", watch != nullptr ? watch->getTime() : 0.0f);
}

void BattleStageData::addSaveDataOfBackgroundEffectID(engine::Dictionary* data) const
{
    data->setObject(DataConverter::toStringObject(_backgroundEffectBack), "background_ef_back");
    data->setObject(DataConverter::toStringObject(_backgroundEffectFront), "background_ef_front");
}

void BattleStageData::addSaveDataOfFormationData(engine::Dictionary* data) const
{
    // The saved places come from the party formation, not from the index map, so a stage that was
    // set up but never given its formation writes no "formation_data".
    if (!_partyFormation) {
        return;
    }
    engine::Dictionary* formation = engine::Dictionary::create();
    const std::vector<int> identifiers = _partyFormation->createIdentifierList();
    for (std::size_t i = 0; i < identifiers.size(); ++i) {
        // The position in the list becomes the value and the identifier the key: identifiers 7, 3
        // are saved as {"7": "0", "3": "1"}, and after a restore getFormationIndex(3) gives 1.
        formation->setObject(DataConverter::toStringObject(static_cast<int>(i)), std::to_string(identifiers[i]));
    }
    data->setObject(formation, "formation_data");
}

void BattleStageData::addSaveDataOfDeckNumber(engine::Dictionary* data) const
{
    if (_deckInfo) {
        data->setObject(DataConverter::toStringObject(_deckInfo->getDeckNumber()), Battle::DeckInfo::KEY_NUMBER);
    }
}

void BattleStageData::addSaveDataOfWaveStartEffectType(engine::Dictionary* data) const
{
    data->setObject(DataConverter::toStringObject(_waveStartEffectType), "start_type");
}

void BattleStageData::addSavaDataOfQuestRetry(SaveValueSink& out, bool fast) const
{
    // Tested before the dictionary is opened, so a quest without open retry leaves no empty
    // "quest_retry_array" behind for the restore to pick up.
    if (!_questRetryData || !_questRetryData->hasSaveValues()) {
        return;
    }
    out.openDictionary("quest_retry_array");
    _questRetryData->writeSaveValues(out, fast);
    out.close();
}

void BattleStageData::saveComboData(SaveValueSink& out) const
{
    Battle::System* system = battleSystem();
    BattleDataManager* manager = system != nullptr ? system->getDataManager() : nullptr;
    // Each link of the chain may be null; without combo data the quick save just lacks it.
    if (BattleCombo* combo = manager != nullptr ? manager->getComboData() : nullptr) {
        combo->addSaveData(out);
    }
}

void BattleStageData::saveRandomAccessor(SaveValueSink& out) const
{
    if (_randomAccessor) {
        // The position is written by the quick save only, so resuming from a full save alone
        // starts the accessor at 0 again.
        out.integer("random_ref_index", _randomAccessor->getIndex());
    }
}

SaveData* BattleStageData::saveData()
{
    // An empty key means there is no stage to save, and the caller gets null rather than an empty
    // record.
    SaveData* save = _key.empty() ? nullptr : SaveData::create(kSaveName);
    if (!save) {
        return nullptr;
    }
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(DataConverter::toStringObject(_key), "key");
    SavedValueTexts::set<int>(data, {{"battle_id", _battleId}, {"battle_type", _battleType}, {"m_stage_id", _stageId}});
    data->setObject(DataConverter::toStringObject(_stageName), "stage_name");
    SavedValueTexts::set<int>(data, {{"battle_count", _battleCount},
                                     {"background_id", _backgroundId},
                                     {"my_num", _entryUnitCount},
                                     {"point_sum", _sumPoint},
                                     {"mana_sum", _sumMana}});
    data->setObject(DataConverter::toStringObject(_leaderSkill1), "leader_skill1");
    data->setObject(DataConverter::toStringObject(_leaderSkill2), "leader_skill2");
    SavedValueTexts::set<bool>(data,
                               {{"battle_ended", _battleEnded}, {"battle_ended_connected", _battleEndedConnected}});
    SavedValueTexts::set<int>(data, {{"amount", _amount}, {"battle_stage_index", _stageIndex}});
    // Always true, whatever the field holds, so that a stage read from a save counts as set up.
    SavedValueTexts::set<bool>(data, {{"setup", true}});
    SavedValueTexts::set<int>(data, {{"get_silver_coin_num", _silverCoinNum},
                                     {"get_mana_num", _manaNum},
                                     {"battle_after_effect_id", _battleAfterEffectId},
                                     {"hit_count_max", _hitCountMax},
                                     {"continue_limit", _continueCountLimit}});
    SavedValueTexts::set<bool>(data, {{"tutorial", _tutorial}, {"use_stamina_complete", _useStaminaComplete}});
    SavedValueTexts::set<int>(data, {{"battle_win_no", _battleWinJingleNo}, {"battle_lose_no", _battleLoseJingleNo}});
    // Saves the resolved address, not the raw field: a native link is kept as it is, and anything
    // else is stored as the game server's result address. After a restore getResultURL resolves it
    // again.
    data->setObject(DataConverter::toStringObject(getResultURL()), "result_url");
    SavedValueTexts::set<int>(data, {{"head_ui", _headUi}, {"is_auto_battle", _autoBattle}});

    if (isSpecialBoss()) {
        data->setObject(createSaveDataOfSpecialBosses(), "sbosses");
    }
    // The sink writes into the same dictionary as the direct calls around it, so the two ways of
    // adding values can be mixed.
    SaveDictionarySink out(data);
    if (!_tresureBoxes.empty()) {
        createSaveDataOfGetTresureNumByRare(out);
    }
    addSaveDataOfTotalWaitInBattle(out);
    addSaveDataOfPartyStatus(data);
    addSaveDataOfTotalTimeInBattle(out);
    addSaveDataOfRealPlayingTime(out);
    addSaveDataOfBackgroundEffectID(data);
    addSaveDataOfFormationData(data);
    addSaveDataOfDeckNumber(data);
    addSaveDataOfWaveStartEffectType(data);
    addSavaDataOfQuestRetry(out, false);
    save->setData(data);
    return save;
}

SaveData* BattleStageData::saveDataFast()
{
    SaveData* save = hasSaveValuesFast() ? SaveData::create(kSaveNameFast) : nullptr;
    if (!save) {
        return nullptr;
    }
    // This sink makes its own root dictionary, as the quick save has no values that are added
    // directly.
    SaveDictionarySink out;
    writeSaveValuesFast(out);
    save->setData(out.root());
    return save;
}

// Holds what changes while the battle runs; names, ids, the deck and the formation stay in the
// full save. A value added here must also be copied in restoredLoadDataFast, or it is lost on
// resume.
void BattleStageData::writeSaveValuesFast(SaveValueSink& out) const
{
    out.integer("point_sum", _sumPoint);
    out.integer("mana_sum", _sumMana);
    out.flag("battle_ended", _battleEnded);
    out.flag("battle_ended_connected", _battleEndedConnected);
    out.integer("amount", _amount);
    out.integer("battle_stage_index", _stageIndex);
    out.flag("setup", true);
    out.integer("get_silver_coin_num", _silverCoinNum);
    out.integer("get_mana_num", _manaNum);
    out.integer("hit_count_max", _hitCountMax);
    // An empty map writes no key, and the restore then keeps the boxes of the full save.
    if (!_tresureBoxes.empty()) {
        createSaveDataOfGetTresureNumByRare(out);
    }
    addSaveDataOfTotalWaitInBattle(out);
    addSaveDataOfTotalTimeInBattle(out);
    addSaveDataOfRealPlayingTime(out);
    saveComboData(out);
    saveRandomAccessor(out);
    addSavaDataOfQuestRetry(out, true);
}

engine::Dictionary* BattleStageData::restoredLoadData(engine::Dictionary* saved)
{
    engine::Dictionary* data = engine::Dictionary::create();
    // For a null save the new, empty dictionary serves as its own source, so the same steps run
    // without a null test at each one.
    engine::Dictionary* from = saved != nullptr ? saved : data;
    SavedValueTexts::copyAs<bool>(
        from, data, {"battle_ended", "battle_ended_connected", "setup", "tutorial", "use_stamina_complete"}, true);
    SavedValueTexts::copyAs<int>(from, data,
                                 {"battle_id", "battle_type", "m_stage_id", "battle_count", "background_id", "my_num",
                                  "point_sum", "mana_sum", "amount", "battle_stage_index", "get_silver_coin_num",
                                  "get_mana_num", "battle_after_effect_id", "hit_count_max", "continue_limit",
                                  "battle_win_no", "battle_lose_no", "head_ui", "is_auto_battle"},
                                 true);
    SavedValueTexts::copyAs<double>(from, data, {"total_wait", "total_time"}, true);
    // Handled as a float, the type in which initTotalWaitInBattle hands the carry to the manager,
    // while the two totals above are doubles.
    SavedValueTexts::copyAs<float>(from, data, {kCarryOverATKey}, true);
    SavedValueTexts::copyPresent(from, data, {kStandByKey});
    // Copied without a typed conversion: the setup methods convert these entries when they read
    // them.
    SavedValueTexts::copyPresent(from, data,
                                 {"key", "stage_name", "leader_skill1", "leader_skill2", "sbosses",
                                  "get_tresure_box_num_by_rare", "pt_status", "pt_status_text", "playing_time",
                                  "background_ef_back", "background_ef_front", "formation_data", "deck_no",
                                  "result_url", "start_type"});
    // Without the key no retry dictionary is added, so initQuestRetry leaves its new record at
    // zeros.
    BattleQuestRetryData* retry = from->hasKey("quest_retry_array") ? BattleQuestRetryData::create() : nullptr;
    if (retry != nullptr) {
        data->setObject(
            retry->restoredLoadData(DataConverter::toDictionaryObject(from->objectForKey("quest_retry_array"))),
            "quest_retry_array");
    }
    return data;
}

void BattleStageData::restoredRandomAccessor(engine::Dictionary* savedFast, engine::Dictionary* setup) const
{
    const int index = savedFast != nullptr ? intOf(savedFast, "random_ref_index") : 0;
    // Set in every case, also to 0 without a quick save, so that an index already in the set-up
    // dictionary cannot outlive the restore.
    setup->setObject(engine::Integer::create(index), "random_ref_index");
}

engine::Dictionary* BattleStageData::restoredLoadDataFast(engine::Dictionary* savedFast, engine::Dictionary* setup)
{
    // The set-up dictionary is changed in place and returned; a new one is made only when the
    // caller has none.
    engine::Dictionary* data = setup != nullptr ? setup : engine::Dictionary::create();
    if (savedFast != nullptr) {
        // Quick values replace those of the full save: a "point_sum" of 300 there and 450 here
        // resumes at 450. The lists name only what writeSaveValuesFast writes, so the rest of the
        // full save stays.
        SavedValueTexts::copyAs<bool>(savedFast, data, {"battle_ended", "battle_ended_connected", "setup"}, true);
        SavedValueTexts::copyAs<int>(savedFast, data,
                                     {"point_sum", "mana_sum", "amount", "battle_stage_index", "get_silver_coin_num",
                                      "get_mana_num", "hit_count_max"},
                                     true);
        SavedValueTexts::copyAs<double>(savedFast, data, {"total_wait", "total_time"}, true);
        SavedValueTexts::copyAs<float>(savedFast, data, {kCarryOverATKey}, true);
        // "combo_data" is only carried along here; setupWithData does not read it.
        SavedValueTexts::copyPresent(savedFast, data,
                                     {"get_tresure_box_num_by_rare", "playing_time", "combo_data", kStandByKey});
        restoredQuestRetryFast(savedFast, data);
    }
    // Outside the null test on purpose of the fallback: the random index has to be set even when
    // there is no quick save.
    restoredRandomAccessor(savedFast, data);
    return data;
}
