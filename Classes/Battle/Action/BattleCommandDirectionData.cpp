/*
 * Turns a command, its battle results and its direction file into batches of DirectionData on the
 * directions queue. The results are first gathered into tables of targets, damage parts, criticals
 * and drops; then an opening entry and the file's entries are walked in order. Each entry picks
 * its targets and yields one direction per target, filled key by key. The tables hold a position
 * per target that moves on with each damage shown, so the order of entries and keys decides which
 * part is shown where. Problems in the file are logged and skipped, with one warning of each kind
 * per call.
 */
#include "Battle/Action/BattleCommandDirectionData.h"

#include "Battle/BattleActionResultData.h"
#include "Battle/BattleLogics.h"
#include "Battle/BattleResultDropItemData.h"
#include "Battle/CharacterCommand.h"
#include "Core/Json/DataConverter.h"
#include "Resource/ResourcesManager.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace {

constexpr const char* kLogTag = "BattleCommandDirectionData";
// From this level on a command opens with a cut-in instead of its name over the target.
constexpr int kCutinLevel = 3;

// rfind with position 0 can match only at the start, so it does not search the rest of the text.
// Matching by prefix lets one entry hold several keys of a kind, such as "Damage1" and "Damage2".
bool startsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// The dictionary holds engine objects, so the text is wrapped in an engine string first.
void setText(engine::Dictionary* dictionary, const char* key, const std::string& text)
{
    dictionary->setObject(engine::String::create(text), key);
}

void setInt(engine::Dictionary* dictionary, const char* key, int value)
{
    dictionary->setObject(engine::Integer::create(value), key);
}

} // namespace

bool BattleCommandDirectionData::init()
{
    return BattleDirections::init();
}

// Tells into how many parts each result's total is split. A COMMAND_TARGET_MULTI command keeps
// every result whole, while any other command with an execution count of 3 has each result split
// into three parts, to be shown by three damage keys.
int BattleCommandDirectionData::getDamageDivideCountByCommand(const CharacterCommand* command)
{
    if (!command) {
        return 1;
    }
    return command->getTarget() == COMMAND_TARGET_MULTI ? 1 : command->getExeCount();
}

// Damage and both kinds of drops are split by the same call with the same count, because
// applyDamage reads all of them with one index. A change to the split here has to be made in the
// two functions below as well.
std::vector<int> BattleCommandDirectionData::calculateDirectionDamages(int value, int count)
{
    return BattleLogics::divideValueByCount(value, count, true);
}

std::vector<int> BattleCommandDirectionData::calculateDirectionHpDropItems(int value, int count)
{
    return BattleLogics::divideValueByCount(value, count, true);
}

std::vector<int> BattleCommandDirectionData::calculateDirectionMpDropItems(int value, int count)
{
    return BattleLogics::divideValueByCount(value, count, true);
}

// Lists one line per part for logging: target 3 with parts 40 and 60 gives "[3][0] = 40" and
// "[3][1] = 60" under the title. A target without parts adds no line.
std::string BattleCommandDirectionData::description(const std::string& title,
                                                    const std::map<unsigned, std::vector<int>>& map)
{
    std::string text = title + " -----------\n";
    // The longest line, with a ten-digit target, a twenty-digit index and a negative ten-digit
    // value, takes 49 characters, so 64 is enough.
    char line[64];
    for (const auto& [target, parts] : map) {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            std::snprintf(line, sizeof(line), "[%u][%zu] = %d\n", target, i, parts[i]);
            text += line;
        }
    }
    return text;
}

// Same layout as the overload for numbers, with the flags written as words.
std::string BattleCommandDirectionData::description(const std::string& title,
                                                    const std::map<unsigned, std::vector<bool>>& map)
{
    std::string text = title + " -----------\n";
    char line[64];
    for (const auto& [target, parts] : map) {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            std::snprintf(line, sizeof(line), "[%u][%zu] = %s\n", target, i, parts[i] ? "true" : "false");
            text += line;
        }
    }
    return text;
}

// Builds an entry of the same shape as those in the file, so createDirections can treat it like
// any other. It sets no "TargetID", which makes chooseTargets take the first target. A null
// duration or waitFinish leaves the key out altogether instead of storing an empty text.
engine::Dictionary* BattleCommandDirectionData::createPreludeEntry(const char* effectName, const char* fallbackName,
                                                                   const char* duration, const char* waitFinish) const
{
    engine::Dictionary* effect = engine::Dictionary::create();
    setText(effect, "Name", effectName);
    // _name must be set before this runs. The fallback serves a command whose name is empty, or
    // becomes empty once its '#' characters are removed.
    setText(effect, "CommandName", _name.empty() ? fallbackName : _name);
    setText(effect, "Delay", "0");
    if (duration) {
        setText(effect, "Duration", duration);
    }
    engine::Dictionary* entry = engine::Dictionary::create();
    entry->setObject(effect, "Effect");
    if (waitFinish) {
        setText(entry, "WaitFinish", waitFinish);
    }
    return entry;
}

// The opening for commands below kCutinLevel.
engine::Dictionary* BattleCommandDirectionData::createCommandNameDirection() const
{
    return createPreludeEntry("serif_character", "Attack!", "2.0", "no");
}

engine::Dictionary* BattleCommandDirectionData::createCommandCutinDirection() const
{
    return createPreludeEntry("cutin_character", "Attack!", "3.0", "yes");
}

// Leaves out both "Duration" and "WaitFinish".
engine::Dictionary* BattleCommandDirectionData::createCommandCutinDirectionV2() const
{
    return createPreludeEntry("cutin_v2_character", "CutIn-V2", nullptr, nullptr);
}

// The opening from kCutinLevel on. It has no "WaitFinish" key, so applyEntryKey never touches that
// flag for it.
engine::Dictionary* BattleCommandDirectionData::createCommandCutinDirectionV3() const
{
    return createPreludeEntry("cutin_v3_character", "CutIn-V3", "2.0", nullptr);
}

// Appends to the tables, so they must be new and empty. Without results there are no targets, but
// the executor still gets a single damage value of 0.
void BattleCommandDirectionData::buildTables(CharacterCommand* command, engine::Array* results, Tables& tables) const
{
    const int divide = getDamageDivideCountByCommand(command);
    std::vector<BattleActionResultData*> list;
    if (results) {
        for (engine::Ref* object : *results) {
            // Objects of another type, and nulls, are dropped here, so the loops below can use
            // each result unchecked.
            if (auto* result = dynamic_cast<BattleActionResultData*>(object)) {
                list.push_back(result);
            }
        }
    }

    // Summed in a wider type so that the additions cannot overflow before the clamp: two totals of
    // 2000000000 make 4000000000, which is then stored as 2147483647.
    long long executorSum = 0;
    for (BattleActionResultData* result : list) {
        const BattleActionResultData::DamageData total =
            result->createTotalDamageDataByType(BattleActionResultData::TARGET_TYPE_EXECUTOR);
        executorSum += total.value;
        // The sum has just one type, that of the last result.
        tables.executorDamage.damageType = total.type;
    }
    tables.executorDamage.targetType = BattleActionResultData::TARGET_TYPE_EXECUTOR;
    tables.executorDamage.values.push_back(static_cast<int>(std::clamp<long long>(executorSum, INT32_MIN, INT32_MAX)));

    for (BattleActionResultData* result : list) {
        // Targets are kept in result order with repeats. That matters to chooseTargets, where
        // "TargetID" is a position in this list.
        tables.targets.push_back(static_cast<unsigned>(result->getTargetNumber()));
    }
    if (command && command->getTarget() == COMMAND_TARGET_ALL) {
        // The set removes repeats and also sorts: targets 5, 3, 5 become 3, 5, so the first target
        // is then the one with the lowest number.
        const std::set<unsigned> distinct(tables.targets.begin(), tables.targets.end());
        tables.targets.assign(distinct.begin(), distinct.end());
    }

    const bool drops = command && command->isHpAndMpDrop();
    for (BattleActionResultData* result : list) {
        const auto target = static_cast<unsigned>(result->getTargetNumber());
        const BattleActionResultData::DamageData total =
            result->createTotalDamageDataByType(BattleActionResultData::TARGET_TYPE_TARGET);
        // Several results may hit the same target, and they share one record. Their values are
        // appended in result order, while the type and the damage cut fields are overwritten by
        // the later result.
        DamageData& damage = tables.targetDamages[target];
        damage.damageType = total.type;
        damage.targetType = BattleActionResultData::TARGET_TYPE_TARGET;
        const std::vector<BattleActionResultData::DamageData> records = result->getDamages();
        // The cut is taken from the first damage record only; a result without records leaves the
        // fields as they were.
        if (!records.empty()) {
            damage.damageCutValue = records.front().damageCut.cutAmount;
            damage.damageCutState = records.front().damageCut.state;
            damage.damageCutPassed = records.front().damageCut.passedAmount;
            damage.damageCutRate = records.front().damageCut.passedRate;
        }
        const std::vector<int> parts = calculateDirectionDamages(total.value, divide);
        // With two undivided results of 30 and 50 on one target the values become 30, 50, and the
        // second damage entry for that target shows the 50.
        damage.values.insert(damage.values.end(), parts.begin(), parts.end());

        std::vector<bool>& critical = tables.criticals[target];
        // Only the first part of a result carries its critical flag, and the rest are filled with
        // false to keep the flags in step with the damage parts. A critical result split in three
        // gives true, false, false.
        critical.push_back(result->isCritical());
        for (int i = 1; i < divide; ++i) {
            critical.push_back(false);
        }

        if (!drops) {
            continue;
        }
        // A null item means this result drops no HP; applyDamage then finds no part and uses 0.
        if (BattleResultDropItemData* hp = result->getDropItemForHp()) {
            const std::vector<int> hpParts = calculateDirectionHpDropItems(hp->getAllDropCount(), divide);
            tables.hpDrops[target].insert(tables.hpDrops[target].end(), hpParts.begin(), hpParts.end());
        }
        if (BattleResultDropItemData* mp = result->getDropItemForMp()) {
            const std::vector<int> mpParts = calculateDirectionMpDropItems(mp->getAllDropCount(), divide);
            tables.mpDrops[target].insert(tables.mpDrops[target].end(), mpParts.begin(), mpParts.end());
        }
    }
}

// An empty return means the entry plays for no one, and the caller then queues nothing for it. A
// missing "TargetID" selects the first target and "all" selects the whole list, repeats included.
std::vector<unsigned> BattleCommandDirectionData::chooseTargets(engine::Dictionary* entry, const Tables& tables,
                                                                Overreach& overreach) const
{
    const std::string id = DataConverter::toString(entry->objectForKey("TargetID"), "");
    if (id.empty()) {
        if (tables.targets.empty()) {
            return {};
        }
        return {tables.targets.front()};
    }
    if (id == "all") {
        return tables.targets;
    }
    // The value is a position in the target list, not a target number: with targets 7 and 9, "1"
    // selects 9 and "2" is outside.
    const int position = DataConverter::toInt(entry->objectForKey("TargetID"), -1);
    if (position < 0 || static_cast<std::size_t>(position) >= tables.targets.size()) {
        if (!overreach.targetId) {
            engine::Log::writef(engine::LogLevel::Warning, kLogTag,
                                "\"TargetID\" %s is outside the %zu targets of command \"%s\"; entry skipped",
                                id.c_str(), tables.targets.size(), _name.c_str());
            overreach.targetId = true;
        }
        return {};
    }
    return {tables.targets[static_cast<std::size_t>(position)]};
}

// Shows the next unused damage part of the direction's target. With parts 40 and 60, the first
// damage key for that target shows 40, the second 60, and a third finds index 2 beyond the two
// parts and is skipped.
void BattleCommandDirectionData::applyDamage(DirectionData* direction, engine::Dictionary* damage, Tables& tables,
                                             Overreach& overreach)
{
    const unsigned target = direction->getTargetNumber();
    // Has to be a reference: the increment at the end must reach the tables, or each later damage
    // key would show the first part again.
    std::size_t& index = tables.damageIndexes[target];
    const DamageData& data = tables.targetDamages[target];
    if (index >= data.values.size()) {
        if (!overreach.damagePart) {
            engine::Log::writef(engine::LogLevel::Warning, kLogTag,
                                "command \"%s\" asks for damage part %zu of target %u, divided into %zu; skipped",
                                _name.c_str(), index, target, data.values.size());
            overreach.damagePart = true;
        }
        return;
    }
    // The file's dictionary is shared through the plist cache: the keys go on a copy.
    engine::Dictionary* copy = damage->shallowCopy();
    setDamageCutData(copy, data.damageCutValue, data.damageCutState);
    setInt(copy, "DamageTargetType", data.targetType);
    setInt(copy, "DamageType", data.damageType);
    const std::vector<bool>& critical = tables.criticals[target];
    setDamageData(direction, copy, static_cast<int>(index), data.values[index],
                  index < critical.size() && critical[index]);
    // Uses find rather than the index operator, so a target without drops gets no empty entry in
    // the map. A missing target or a part beyond the list counts as 0.
    const auto dropPart = [index](const std::map<unsigned, std::vector<int>>& drops, unsigned number) {
        const auto found = drops.find(number);
        return found != drops.end() && index < found->second.size() ? found->second[index] : 0;
    };
    setHpDropItemData(direction, copy, dropPart(tables.hpDrops, target));
    setMpDropItemData(direction, copy, dropPart(tables.mpDrops, target));
    // Moves on only after a part was used, one step for damage, critical flag and drops together.
    ++index;
}

// The executor's damage is one sum for the whole command, so the first direction that asks shows
// it and any later request is ignored, including one from another target of the same entry.
void BattleCommandDirectionData::applyExecutorDamage(DirectionData* direction, engine::Dictionary* damage,
                                                     Tables& tables, Overreach& overreach)
{
    const std::size_t index = tables.executorDamageIndex;
    const DamageData& data = tables.executorDamage;
    if (index >= data.values.size()) {
        if (!overreach.executorDamage) {
            engine::Log::writef(engine::LogLevel::Warning, kLogTag,
                                "command \"%s\" shows the executor's damage more than once; ignored", _name.c_str());
            overreach.executorDamage = true;
        }
        return;
    }
    // Copied for the same reason as in applyDamage: the added keys must not end up in the shared
    // file data.
    engine::Dictionary* copy = damage->shallowCopy();
    setInt(copy, "DamageTargetType", data.targetType);
    setInt(copy, "DamageType", data.damageType);
    setDamageData(direction, copy, static_cast<int>(index), data.values[index], false);
    tables.executorDamageIndex = index + 1;
}

// Chooses the setter by the key. The flags come first because they are given as text, and
// "Transform" counts by its mere presence. Keys that match nothing, such as "TargetID", which
// chooseTargets reads, are passed over.
void BattleCommandDirectionData::applyEntryKey(DirectionData* direction, const std::string& key, engine::Ref* value,
                                               Tables& tables, Overreach& overreach)
{
    auto* dictionary = dynamic_cast<engine::Dictionary*>(value);
    auto* text = dynamic_cast<engine::String*>(value);
    if (key == "WaitFinish") {
        setWaitFinishFlag(direction, text);
    } else if (key == "Spectrum") {
        setSpectrumFlag(direction, text);
    } else if (key == "Transform") {
        setTransformationData(direction);
    } else if (!dictionary) {
        // All the kinds below need a dictionary, so a value of another type is ignored from here
        // on.
        return;
    } else if (startsWith(key, "ExecutorMotion") || startsWith(key, "TargetMotion")) {
        setCharacterMotion(direction, dictionary, key);
    } else if (startsWith(key, "Damage")) {
        // Cannot catch "ExecutorDamage", because the prefix has to stand at the very start of the
        // key.
        applyDamage(direction, dictionary, tables, overreach);
    } else if (startsWith(key, "ExecutorDamage")) {
        applyExecutorDamage(direction, dictionary, tables, overreach);
    } else if (startsWith(key, "Effect")) {
        setEffectData(direction, dictionary);
    } else if (startsWith(key, "Serif")) {
        setSerifData(direction, dictionary);
    } else if (startsWith(key, "BG")) {
        setBGActionData(direction, dictionary);
    }
}

// Order matters inside: the name is set before the opening entry that shows it is built, and the
// tables are filled before any entry is read. Batches are added behind whatever the queue already
// holds. A null command is logged and leaves queue and fields unchanged.
void BattleCommandDirectionData::createDirections(CharacterCommand* command, engine::Array* results,
                                                  unsigned executorNumber)
{
    if (!command) {
        engine::Log::writef(engine::LogLevel::Error, kLogTag, "no command to direct");
        return;
    }
    engine::Dictionary* file = nullptr;
    if (ResourcesManager* resources = ResourcesManager::sharedManager()) {
        file = resources->loadCommandDirectionData(command->getEffectFileID());
    }
    // Without a file the duration is 0 and only the opening entry is played.
    _duration = file ? DataConverter::toFloat(file->objectForKey("Duration"), 0.0f) : 0.0f;
    _name = command->getName();
    // Removes every '#' from the name, so "Fire#Ball" is shown as "FireBall".
    _name.erase(std::remove(_name.begin(), _name.end(), '#'), _name.end());
    _damageCount = 1;

    // The vector holds a reference to each entry, which keeps them alive while the loop below
    // runs.
    std::vector<engine::RefPtr<engine::Ref>> entries;
    // Added first so that it is queued ahead of the file's entries. Levels 1 and 2 show the name,
    // level 3 and above the cut-in.
    entries.emplace_back(command->getLevel() < kCutinLevel ? createCommandNameDirection()
                                                           : createCommandCutinDirectionV3());
    if (engine::Array* directions = file ? DataConverter::toArrayObject(file->objectForKey("Directions")) : nullptr) {
        for (engine::Ref* entry : *directions) {
            entries.emplace_back(entry);
        }
    }

    Tables tables;
    buildTables(command, results, tables);
    Overreach overreach;
    for (const engine::RefPtr<engine::Ref>& object : entries) {
        auto* entry = dynamic_cast<engine::Dictionary*>(object.get());
        if (!entry) {
            continue;
        }
        std::vector<std::string> keys = entry->keys();
        // Damage parts are handed out in key order, so the keys are sorted to make that order
        // fixed. The sort is by characters: "Damage1" comes before "Damage2", but so does
        // "Damage10".
        std::sort(keys.begin(), keys.end());
        engine::Array* batch = engine::Array::create();
        for (unsigned target : chooseTargets(entry, tables, overreach)) {
            DirectionData* direction = DirectionData::create();
            direction->setExecutorNumber(executorNumber);
            direction->setTargetNumber(target);
            // The size of the command's whole target list, not of this batch, so it is the same
            // for every direction of the command.
            direction->setAllTargetCount(static_cast<int>(tables.targets.size()));
            direction->setCommandId(command->getID());
            direction->setCommandType(command->getType());
            direction->setTargetType(static_cast<CommandTargetType>(command->getTarget()));
            // The keys are applied anew for each target, so each direction draws on its own
            // target's parts. If the list holds target 3 twice, its two directions take parts 0
            // and 1.
            for (const std::string& key : keys) {
                applyEntryKey(direction, key, entry->objectForKey(key), tables, overreach);
            }
            batch->addObject(direction);
        }
        // An empty batch would end the command's directions for the director: an entry that plays
        // for no one is left out instead.
        if (batch->count() > 0) {
            getDirectionsQueue()->enqueue(batch);
        }
    }
}
