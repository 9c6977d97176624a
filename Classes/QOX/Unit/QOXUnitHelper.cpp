/*
 * Builds units from owned records and master tables, and answers questions about their leader
 * skills and evolution materials. A unit is made by joining its owned record with the master
 * record of its card, after which its status is calculated. Skill texts come from the command
 * table, looked up by the unit's leader skill id, with the caller's fallback used when there is
 * nothing to show. The evolution functions work on table records alone and need no unit.
 */
#include "QOX/Unit/QOXUnitHelper.h"

#include "Core/Json/DataConverter.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Unit/QOXUnit.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <algorithm>
#include <map>

namespace {

// Command record columns.
const char* const kCommandName = "5";
const char* const kCommandMessage = "11";
const char* const kCommandBuf = "9";
const char* const kCommandBufUp = "12";
// Evolution record columns: the five materials.
const char* const kEvoMates[] = {"4", "5", "6", "7", "8"};
// Unit and evolution record columns naming the unit.
const char* const kUnitMasterId = "1";
const char* const kEvoUnitId = "2";

// The record must not be null; callers check that first.
std::string textColumn(engine::Dictionary* record, const char* column)
{
    return DataConverter::toString(record->objectForKey(column), "");
}

// A list shorter than the placeholders reads as 0 beyond its end.
int valueAt(const std::vector<int>& values, std::size_t j)
{
    return j < values.size() ? values[j] : 0;
}

// Appends column `column` of every dictionary of the array.
void collectIds(std::vector<int>& ids, engine::Array* records, const char* column)
{
    if (records == nullptr) {
        return;
    }
    for (engine::Ref* object : *records) {
        if (engine::Dictionary* record = DataConverter::toDictionaryObject(object)) {
            ids.push_back(DataConverter::toInt(record->objectForKey(column), 0));
        }
    }
}

} // namespace

// The steps depend on each other: the card id must be assigned before the master lookup, because
// the lookup key is read from the unit's master data, and the status is calculated last, once the
// master record is in place.
QOXUnit* QOXUnitHelper::createUnit(engine::Dictionary* owned, int id)
{
    if (owned == nullptr) {
        return nullptr;
    }
    QOXUnit* unit = QOXUnit::create(id);
    unit->setParameter(owned);
    unit->assignMasterCardId(owned);
    if (UnitMasterData* table = QOXStaticDataCollection::sharedInstance()->getUnitMaster()) {
        unit->setMaster(table->getRecordByMasterId(static_cast<long>(unit->getMaster().m_card_id)));
    }
    unit->calculationStatus();
    return unit;
}

// Builds a unit nobody owns by passing createUnit a record with a single entry, the card id under
// "2".
QOXUnit* QOXUnitHelper::createUnitByMateId(int mCardId, int id)
{
    engine::Dictionary* owned = engine::Dictionary::create();
    owned->setObject(engine::String::create(std::to_string(mCardId)), "2");
    QOXUnit* unit = createUnit(owned, id);
    unit->setHasStatus(true);
    return unit;
}

// Leader skills share the command table, so the result is a command record; null without a unit or
// table.
engine::Dictionary* QOXUnitHelper::getSkill(QOXUnit* unit)
{
    if (unit == nullptr) {
        return nullptr;
    }
    CommandMasterData* table = QOXStaticDataCollection::sharedInstance()->getCommandMaster();
    return table ? table->getRecordByMasterId(unit->getMaster().leader_skill_id) : nullptr;
}

// Level 3 of a skill named Guard gives "Lv.3 Guard"; a null record or an empty name gives the
// fallback without a level.
std::string QOXUnitHelper::generateSkillName(engine::Dictionary* record, int skillLevel, const std::string& fallback)
{
    const std::string name = record ? textColumn(record, kCommandName) : "";
    if (name.empty()) {
        return fallback;
    }
    return "Lv." + std::to_string(skillLevel) + " " + name;
}

std::string QOXUnitHelper::generateSkillName(QOXUnit* unit, const std::string& fallback)
{
    engine::Dictionary* record = getSkill(unit);
    return record ? generateSkillName(record, unit->getParameter().skill_lv, fallback) : fallback;
}

// Fills each "#" of the message with a number for the level: the base plus the increase times the
// levels above 1. With message "Up #% for # turns", bases "10,3", increases "2,0" and level 4, the
// values are 10 + 2 * 3 = 16 and 3 + 0 * 3 = 3, giving "Up 16% for 3 turns".
std::string QOXUnitHelper::generateSkillDesc(engine::Dictionary* record, int skillLevel, const std::string& fallback)
{
    if (record == nullptr) {
        return fallback;
    }
    const std::string message = textColumn(record, kCommandMessage);
    if (message.empty()) {
        return fallback;
    }
    std::vector<std::string> pieces;
    std::vector<int> bases;
    std::vector<int> increases;
    DataConverter::splitString(pieces, message, "#");
    DataConverter::splitString(bases, textColumn(record, kCommandBuf), ",");
    DataConverter::splitString(increases, textColumn(record, kCommandBufUp), ",");
    std::string text = pieces.front();
    // A message with n marks splits into n + 1 pieces, so a number goes before every piece but the
    // first.
    for (std::size_t j = 0; j + 1 < pieces.size(); ++j) {
        long long value = valueAt(bases, j);
        // Levels of 1 and below show the plain base, so the increase never lowers it through a
        // negative factor.
        if (skillLevel > 1) {
            value += static_cast<long long>(valueAt(increases, j)) * (skillLevel - 1);
        }
        text += std::to_string(value) + pieces[j + 1];
    }
    return text;
}

std::string QOXUnitHelper::generateSkillDesc(QOXUnit* unit, const std::string& fallback)
{
    engine::Dictionary* record = getSkill(unit);
    return record ? generateSkillDesc(record, unit->getParameter().skill_lv, fallback) : fallback;
}

bool QOXUnitHelper::hasEnoughEvoMates(engine::Dictionary* possession, engine::Dictionary* evolution)
{
    if (possession == nullptr || evolution == nullptr) {
        return false;
    }
    // Counted per id because one material may fill several columns: 7, 7, 9, 0, 0 needs two of 7
    // and one of 9. Checking each column alone would let a single 7 serve twice.
    std::map<int, int> needed;
    for (const char* column : kEvoMates) {
        const int id = DataConverter::toInt(evolution->objectForKey(column), 0);
        if (id > 0) {
            ++needed[id];
        }
    }
    // An evolution that names no material leaves the map empty and counts as fulfilled.
    for (const auto& [id, count] : needed) {
        if (DataConverter::toInt(possession->objectForKey(std::to_string(id)), 0) < count) {
            return false;
        }
    }
    return true;
}

// Gathers the cards that use the given card as evolution material from both the unit and the
// evolution table, either of which may be absent.
std::vector<int> QOXUnitHelper::getMCardIdsByEvoMateId(int mCardId)
{
    QOXStaticDataCollection* tables = QOXStaticDataCollection::sharedInstance();
    std::vector<int> ids;
    if (UnitMasterData* units = tables->getUnitMaster()) {
        engine::Array* records = units->getRecordsByEvoMateId(mCardId);
        collectIds(ids, records, kUnitMasterId);
        if (records != nullptr) {
            // The unit table hands its caller a reference of its own.
            records->release();
        }
    }
    if (EvoMasterData* evolutions = tables->getEvoMaster()) {
        collectIds(ids, evolutions->getRecordsByEvoMateId(mCardId), kEvoUnitId);
    }
    // unique drops only neighbouring duplicates, so the ids must be sorted first: 12, 5, 5 becomes
    // 5, 12.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}
