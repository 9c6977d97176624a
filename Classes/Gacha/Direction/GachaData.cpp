/*
 * Turns the draw document into plain fields and a list of unit entries. For each unit, setup first
 * rebuilds the key table for that unit's number, then reads the unit's fields and command ids
 * through it, so the table is valid for one unit at a time. Command ids are looked up in the
 * shared command master and stored as command objects. Missing keys fall back to the defaults
 * given at each read.
 */
#include "Gacha/Direction/GachaData.h"

#include "Battle/CharacterCommand.h"
#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "Core/MasterData/CommandMasterData.h"
#include "QOX/Common/QOXStaticDataCollection.h"

#include "engine/base/Array.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* kLogTag = "GachaData";

// The per-unit base keys read as base key plus the unit number.
constexpr const char* kPlainUnitKeys[] = {
    "CARD_ID", "CARD_LV", "IS_NEW", "RARE", "RARE_MAX", "ATTRI", "NAME", "COST", "HP", "ATK", "DEF", "RE", "SPD",
    "COMMAND_LEADER", "COMMAND_LEADER_MESSAGE", "MESSAGE", "PIC_ID", "IS_REVERSE", "PIC_X", "PIC_Y",
};
// The per-unit base keys read as base key, an underscore and the unit number, in stored order.
constexpr const char* kCommandTextKeys[] = {
    "COMMAND_NAME1", "COMMAND_MESSAGE1", "COMMAND_NAME2", "COMMAND_MESSAGE2",
    "COMMAND_NAME3", "COMMAND_MESSAGE3", "COMMAND_NAME4", "COMMAND_MESSAGE4",
};
constexpr const char* kCommandIdKeys[] = {"COMMAND_ID1", "COMMAND_ID2", "COMMAND_ID3", "COMMAND_ID4"};

} // namespace

// Gives back the one reference that setup took for each entry's command list. Copies from
// getUnitData hold the same pointer without a reference of their own, so their commandList must
// not be used after the record is gone unless the holder retained it.
GachaData::~GachaData()
{
    for (unitData& unit : _units) {
        if (unit.commandList != nullptr) {
            unit.commandList->release();
            unit.commandList = nullptr;
        }
    }
}

void GachaData::setup(KWJSON* document)
{
    // Keeps the document, or the empty one made in place of null, alive until setup ends.
    const engine::RefPtr<KWJSON> held(document != nullptr ? document : KWJSON::create());
    const KWJSON* json = held.get();
    if (json == nullptr) {
        return;
    }
    _unitCnt = json->getIntegerByKey("UNIT_CNT", 1);
    // A count of 12 is logged and cut to 10. Zero or a negative count passes through and leaves
    // the list empty, while a missing count reads as 1.
    if (_unitCnt > kMaxUnitCount) {
        engine::Log::writef(engine::LogLevel::Warning, kLogTag, "the draw names %d units; only the first %d are read",
                            _unitCnt, kMaxUnitCount);
        _unitCnt = kMaxUnitCount;
    }
    _resultUrl = json->getStringByKey("RESULT_URL", kDefaultResultUrl);

    CommandMasterData* commands = QOXStaticDataCollection::sharedInstance()->getCommandMaster();
    for (int number = 1; number <= _unitCnt; ++number) {
        // Must come before readUnit and the command loop, which would otherwise read the previous
        // unit's keys, or find none for the first unit.
        buildUnitKeys(number);
        unitData unit = readUnit(*json);

        unit.commandList = engine::Array::createWithCapacity(kCommandCount);
        // Balanced by the release in the destructor. The copy pushed into the list below shares
        // this reference, so no second retain is needed.
        unit.commandList->retain();
        for (const char* base : kCommandIdKeys) {
            const int id = json->getIntegerByKey(unitKey(base), 0);
            engine::Dictionary* record = commands != nullptr ? commands->getRecordByMasterId(static_cast<long>(id)) : nullptr;
            // A null record gives the blank command, so every list holds four commands.
            if (CharacterCommand* command = CommandMasterData::convertToCharacterCommand(record)) {
                unit.commandList->addObject(command);
            }
        }
        // Units are appended and the list is never cleared, so entry 0 holds unit number 1.
        _units.push_back(unit);
    }

    _effectId1 = json->getIntegerByKey("EFFECT_ID1", 1);
    _effectId2 = json->getIntegerByKey("EFFECT_ID2", 0);
    _effectId3 = json->getIntegerByKey("EFFECT_ID3", 1);
    _effectMessage = json->getStringByKey("EFFECT_MESSAGE", "");
    _isRetry = json->getIntegerByKey("IS_RETRY", 0);
    _isUnitListSkip = json->getIntegerByKey("IS_UNIT_LIST_SKIP", 0);
    _resultUrlRetry = json->getStringByKey("RESULT_URL_RETRY", "");
    _resultUrlRetryFix = json->getStringByKey("RESULT_URL_RETRY_FIX", "");
    _naviPath = json->getStringByKey("NAVI_PATH", "");
    _backPath = json->getStringByKey("BACK_PATH", "");
    _platePath = json->getStringByKey("PLATE_PATH", "");
    _headerPath = json->getStringByKey("HEADER_PATH", "");
    _speak = json->getStringByKey("SPEAK_STR", "");
    _effectName = json->getStringByKey("EFFECT_NAME", kDefaultEffectName);
    _beforeFlyerNum = json->getIntegerByKey("BEFORE_FLYER_NUM", 0);
    _afterFlyerNum = json->getIntegerByKey("AFTER_FLYER_NUM", 0);
    _doorRare = json->getIntegerByKey("DOOR_RARE", 1);
}

GachaData::unitData GachaData::getUnitData(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= _units.size()) {
        engine::Log::writef(engine::LogLevel::Warning, kLogTag, "no drawn unit %d (the draw holds %zu)", index,
                            _units.size());
        return unitData{};
    }
    return _units[static_cast<std::size_t>(index)];
}

// For unit 3, "CARD_ID" becomes "CARD_ID3" and "COMMAND_NAME1" becomes "COMMAND_NAME1_3". The
// underscore keeps the command's number apart from the unit's. Each call overwrites the entries of
// the unit before.
void GachaData::buildUnitKeys(int number)
{
    const std::string suffix = std::to_string(number);
    for (const char* base : kPlainUnitKeys) {
        _unitKeys[base] = base + suffix;
    }
    for (const char* base : kCommandTextKeys) {
        _unitKeys[base] = std::string(base) + "_" + suffix;
    }
    for (const char* base : kCommandIdKeys) {
        _unitKeys[base] = std::string(base) + "_" + suffix;
    }
}

const char* GachaData::unitKey(const char* base) const
{
    // The base must be in one of the three key lists, as at() throws for an unknown one. The
    // pointer stays good only until buildUnitKeys writes the entry again.
    return _unitKeys.at(base).c_str();
}

GachaData::unitData GachaData::readUnit(const KWJSON& json) const
{
    unitData unit;
    unit.cardId = json.getIntegerByKey(unitKey("CARD_ID"), 0);
    unit.cardLv = json.getIntegerByKey(unitKey("CARD_LV"), 0);
    unit.isNew = json.getBoolByKey(unitKey("IS_NEW"), false);
    unit.rare = json.getIntegerByKey(unitKey("RARE"), 0);
    // Read after the rarity, which serves as the default when the document names no maximum.
    unit.rareMax = json.getIntegerByKey(unitKey("RARE_MAX"), unit.rare);
    unit.attri = json.getIntegerByKey(unitKey("ATTRI"), 0);
    unit.name = json.getStringByKey(unitKey("NAME"), "");
    unit.cost = json.getIntegerByKey(unitKey("COST"), 0);
    unit.hp = json.getIntegerByKey(unitKey("HP"), 0);
    unit.atk = json.getIntegerByKey(unitKey("ATK"), 0);
    unit.def = json.getIntegerByKey(unitKey("DEF"), 0);
    unit.re = json.getIntegerByKey(unitKey("RE"), 0);
    unit.spd = json.getIntegerByKey(unitKey("SPD"), 0);
    // The text keys and this array both have eight entries in the same order, so index 2 is the
    // name of command 2 and index 3 its message.
    for (std::size_t i = 0; i < unit.commandStr.size(); ++i) {
        unit.commandStr[i] = json.getStringByKey(unitKey(kCommandTextKeys[i]), "");
    }
    unit.leaderCommandName = json.getStringByKey(unitKey("COMMAND_LEADER"), "");
    unit.leaderCommandMessage = json.getStringByKey(unitKey("COMMAND_LEADER_MESSAGE"), "");
    unit.message = json.getStringByKey(unitKey("MESSAGE"), "");
    unit.picId = json.getIntegerByKey(unitKey("PIC_ID"), 0);
    unit.isReverse = json.getBoolByKey(unitKey("IS_REVERSE"), false);
    unit.picPosition = engine::Vec2(json.getFloatByKey(unitKey("PIC_X"), 0.0f), json.getFloatByKey(unitKey("PIC_Y"), 0.0f));

    // Replaces the two characters backslash and n with a real line break.
    DataConverter::replaceString(unit.message, "\\n", "\n");
    // Covers a document whose maximum is too low: rarity 5 with maximum 4 is stored as 5 and 5.
    if (unit.rare > unit.rareMax) {
        unit.rareMax = unit.rare;
    }
    return unit;
}
