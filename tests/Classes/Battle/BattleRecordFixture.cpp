/*
 * Gives the battle tests their common ground: a fresh writable folder per test, builders for the
 * dictionaries, effects and commands the battle classes read, and comparisons that report
 * differences. Battle documents are parsed by BattleDataManager's own conversion, so a test starts
 * from the same dictionaries as a battle. The loaders record a test failure and return an empty
 * list when a document lacks what they want, so callers need not check for null. Engine objects
 * are handed out as plain pointers and are not meant to be kept beyond the test, since TearDown
 * clears the autorelease pool.
 */
#include "BattleRecordFixture.h"

#include "Battle/BattleAbnormalEffect.h"
#include "Battle/BattleBuffEffect.h"
#include "Battle/BattleDataManager.h"
#include "Battle/Character.h"
#include "Core/Json/KWJSON.h"
#include "Core/Save/SaveData.h"
#include "Core/Save/SaveDataManager.h"
#include "Resource/ResourcesManager.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

namespace battletest {

// Lets GoogleTest show the values of a held effect when two lists differ.
std::ostream& operator<<(std::ostream& out, const Held& held)
{
    return out << "{id " << held.id << ", value " << held.value << ", turn " << held.turn << ", wait " << held.wait
               << ", per " << held.percentage << "}";
}

// Copies the effects into plain values, so lists can be compared with == and stay readable after
// the effects themselves have changed or gone. A null list counts as empty.
std::vector<Held> heldIn(const engine::Array* list)
{
    std::vector<Held> out;
    if (!list) {
        return out;
    }
    for (engine::Ref* item : *list) {
        // The cast is unchecked: the list may hold nothing but status effects, and anything else
        // would be undefined behaviour.
        auto* effect = static_cast<BattleStatusEffect*>(item);
        out.push_back({effect->getType()->getID(), effect->getEffectValue(), effect->getEffectiveTurn(),
                       effect->getEffectiveWait(), effect->getPercentage()});
    }
    return out;
}

void BattleRecordTest::SetUp()
{
    // The reset comes before the path is set, so state left by an earlier test cannot mix with
    // this test's folder.
    engine::FileUtils::getInstance()->resetForTests();
    engine::FileUtils::getInstance()->setWritablePath(_dir.path());
}

void BattleRecordTest::TearDown()
{
    // No writer may still be busy when the folder goes.
    SaveDataManager::drainWriters();
    ResourcesManager::Destroy();
    // The pool is emptied only after the writers have finished and the resources are gone.
    // Pointers a test got from the helpers below must not be used after this.
    engine::AutoreleasePool::getInstance().clear();
    engine::FileUtils::getInstance()->resetForTests();
}

// Every value becomes a string object, numbers included, so the reading class has to convert them.
// A test that needs another type adds it afterwards with setObject.
engine::Dictionary* textDictionary(const Texts& entries)
{
    engine::Dictionary* data = engine::Dictionary::create();
    for (const auto& [key, value] : entries) {
        data->setObject(engine::String::create(value), key);
    }
    return data;
}

// The master values sit in a dictionary of their own under "character_data", beside the top-level
// values, not mixed with them.
engine::Dictionary* characterData(const Texts& master, const Texts& top)
{
    engine::Dictionary* data = textDictionary(top);
    data->setObject(textDictionary(master), "character_data");
    return data;
}

// DH_TEST_DATA_DIR has to be defined as a string by the build; `relative` is appended below its
// Battle folder.
std::string battleData(const std::string& relative)
{
    return std::string(DH_TEST_DATA_DIR) + "/Battle/" + relative;
}

engine::Dictionary* plistFixture(const std::string& relative)
{
    return engine::PropertyList::readDictionaryFromFile(battleData(relative));
}

// Turns a tree of engine objects into one text, so that two trees can be compared with a single
// EXPECT_EQ and a difference can be read off. The type is part of the text: an integer 1 gives i:1
// and a string 1 gives s:"1", which do not match. Containers recurse and put a comma after each
// element, as in {retry_on=s:"1",}. A null gives null, and an object of another type gives a
// question mark, so two different objects of such types would look equal.
std::string canonical(const engine::Ref* value)
{
    std::ostringstream out;
    if (auto* text = dynamic_cast<const engine::String*>(value)) {
        out << "s:\"" << text->getString() << "\"";
    } else if (auto* integer = dynamic_cast<const engine::Integer*>(value)) {
        out << "i:" << integer->getValue();
    } else if (auto* real = dynamic_cast<const engine::Float*>(value)) {
        // The stream's default precision is six significant digits, so floats that differ only
        // beyond those come out the same.
        out << "f:" << real->getValue();
    } else if (auto* flag = dynamic_cast<const engine::Bool*>(value)) {
        out << "b:" << (flag->getValue() ? "true" : "false");
    } else if (auto* array = dynamic_cast<const engine::Array*>(value)) {
        out << "[";
        for (engine::Ref* item : *array) {
            out << canonical(item) << ",";
        }
        out << "]";
    } else if (auto* dictionary = dynamic_cast<const engine::Dictionary*>(value)) {
        std::vector<std::string> keys = dictionary->keys();
        // Sorting the keys makes the text independent of the order in which the dictionary returns
        // them; without it equal dictionaries could give different texts.
        std::sort(keys.begin(), keys.end());
        out << "{";
        for (const std::string& key : keys) {
            out << key << "=" << canonical(dictionary->objectForKey(key)) << ",";
        }
        out << "}";
    } else {
        out << (value ? "?" : "null");
    }
    return out.str();
}

// Reads the document's "commands" array through the data manager's conversion and returns the
// dictionaries in document order.
std::vector<engine::Dictionary*> commandsOfBattleJson(const std::string& path)
{
    std::vector<engine::Dictionary*> out;
    KWJSON* document = KWJSON::createWithDataFromFile(path.c_str());
    engine::Array* commands =
        document ? BattleDataManager::create()->createCommandsDataWithJSON(document->getArrayByKey("commands"))
                 : nullptr;
    if (!commands) {
        // ADD_FAILURE is used because the ASSERT macros return without a value and do not compile
        // in a function that returns one. The test is marked as failed but runs on with an empty
        // list.
        ADD_FAILURE() << "no commands in " << path;
        return out;
    }
    for (engine::Ref* command : *commands) {
        out.push_back(static_cast<engine::Dictionary*>(command));
    }
    return out;
}

namespace {

// Shared end of the unit and enemy loaders. `list` may be null, so callers can pass on a failed
// lookup unchecked; `what` completes the failure message, for example "no mys in" followed by the
// path.
std::vector<engine::Dictionary*> charactersOf(KWJSON* list, const std::string& what)
{
    std::vector<engine::Dictionary*> out;
    engine::Array* characters = list ? BattleDataManager::create()->createCharactersDataWithJSON(list) : nullptr;
    if (!characters) {
        ADD_FAILURE() << "no " << what;
        return out;
    }
    for (engine::Ref* character : *characters) {
        out.push_back(static_cast<engine::Dictionary*>(character));
    }
    return out;
}

} // namespace

// Wraps one converted character under "character_data", the same place where characterData puts
// its master values, so both can be set up alike.
engine::Dictionary* characterOfBattleJson(KWJSON* character)
{
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(BattleDataManager::create()->createCharacterDataWithJSON(character), "character_data");
    return data;
}

std::vector<engine::Dictionary*> unitsOfBattleJson(const std::string& path)
{
    KWJSON* document = KWJSON::createWithDataFromFile(path.c_str());
    return charactersOf(document ? document->getArrayByKey("mys") : nullptr, "mys in " + path);
}

// `wave` is passed on unchanged as the index into "battles". Each lookup is guarded, so a document
// without battles, without this wave or without enemies ends in the same failure, reported as no
// vss in the path.
std::vector<engine::Dictionary*> enemiesOfBattleJson(const std::string& path, int wave)
{
    KWJSON* document = KWJSON::createWithDataFromFile(path.c_str());
    KWJSON* battles = document ? document->getArrayByKey("battles") : nullptr;
    KWJSON* battle = battles ? battles->getJSONByIndex(wave) : nullptr;
    return charactersOf(battle ? battle->getArrayByKey("vss") : nullptr, "vss in " + path);
}

// Builds one command object per dictionary, in document order. If the document has no commands,
// the failure is already recorded by commandsOfBattleJson and the table is empty.
std::vector<CharacterCommand*> commandTableOfBattleJson(const std::string& path)
{
    std::vector<CharacterCommand*> table;
    for (engine::Dictionary* data : commandsOfBattleJson(path)) {
        CharacterCommand* command = CharacterCommand::create();
        command->setupWithData(data);
        table.push_back(command);
    }
    return table;
}

// Writes the save to the writable folder and reads it back through a second SaveData that shares
// only the file name. What comes back was therefore really in the file and not just in memory. A
// null save gives null, which lets callers pass on the result of a saveData call that had nothing
// to save.
engine::Dictionary* throughSaveFile(SaveData* save)
{
    if (!save) {
        return nullptr;
    }
    SaveDataManager* manager = SaveDataManager::create();
    // A failed write marks the test as failed and names the path, but the read still follows.
    EXPECT_TRUE(manager->saveAsEncription(save, false)) << save->getFullPath();
    SaveData* read = SaveData::create(save->getFileName());
    manager->load(read);
    return read->getDataDictionary();
}

namespace {

// A template, so the buff and abnormal builders get their own effect type back instead of a common
// base. When creation gives null, the failure is recorded, the setters are skipped and null is
// returned.
template <typename Effect> Effect* filled(Effect* effect, int value, int turn, float wait, float percentage)
{
    EXPECT_NE(effect, nullptr);
    if (effect) {
        effect->setEffectValue(value);
        effect->setEffectiveTurn(turn);
        effect->setEffectiveWait(wait);
        effect->setPercentage(percentage);
    }
    return effect;
}

} // namespace

BattleBuffEffect* buffEffect(int id, int value, int turn, float wait, float percentage)
{
    return filled(BattleBuffEffect::create(id), value, turn, wait, percentage);
}

BattleAbnormalEffect* abnormalEffect(int id, int value, int turn, float wait, float percentage)
{
    return filled(BattleAbnormalEffect::create(id), value, turn, wait, percentage);
}

// Collects the effects from index 0 until getEffect returns false. One variable is reused for all
// calls, which works because push_back stores a copy.
std::vector<CharacterCommand::Effect> effectsOf(const CharacterCommand* command)
{
    std::vector<CharacterCommand::Effect> effects;
    CharacterCommand::Effect effect;
    for (int i = 0; command->getEffect(effect, i); ++i) {
        effects.push_back(effect);
    }
    return effects;
}

// Compares two characters and then, level by level, the characters they transform into; level 0 is
// the pair passed in. The loop runs while either side has a character, so a chain that is longer
// on one side fails at the first level where the other has ended. Two null pointers count as
// equal. The ASSERT lines leave only this function, so the calling test carries on. With `status`
// false the transformation status is not compared.
void expectSameCharacter(const Character* expected, const Character* actual, bool status)
{
    for (int level = 0; expected || actual; ++level) {
        ASSERT_NE(expected, nullptr) << "level " << level;
        ASSERT_NE(actual, nullptr) << "level " << level;
        using Getter = std::function<double(const Character*)>;
        // All numeric getters are widened to double so that flags, integers and floats fit in one
        // table; a double holds every 32-bit integer and every float exactly, so nothing is lost
        // in the comparison. A new numeric field of Character is compared only once it has a row
        // here.
        const std::vector<std::pair<const char*, Getter>> fields = {
            {"attribute", [](const Character* c) { return c->getAttribute(); }},
            {"master id", [](const Character* c) { return c->getMasterID(); }},
            {"friend", [](const Character* c) { return c->getFriendFlag(); }},
            {"attack type", [](const Character* c) { return c->getAttackType(); }},
            {"HP", [](const Character* c) { return c->getOrgHP(); }},
            {"HP max", [](const Character* c) { return c->getOrgHPMax(); }},
            {"MP", [](const Character* c) { return c->getOrgMP(); }},
            {"MP max", [](const Character* c) { return c->getOrgMPMax(); }},
            {"attack", [](const Character* c) { return c->getAttack(); }},
            {"defense", [](const Character* c) { return c->getDefense(); }},
            {"recovery", [](const Character* c) { return c->getRecovery(); }},
            {"agility", [](const Character* c) { return c->getAgility(); }},
            {"flee", [](const Character* c) { return c->getFlee(); }},
            {"rarity", [](const Character* c) { return c->getRarity(); }},
            {"critical", [](const Character* c) { return c->getCritical(); }},
            {"size", [](const Character* c) { return c->getSize(); }},
            {"move", [](const Character* c) { return c->getMove(); }},
            {"atk flame", [](const Character* c) { return c->getAttackAttributeFlame(); }},
            {"atk wind", [](const Character* c) { return c->getAttackAttributeWind(); }},
            {"atk thunder", [](const Character* c) { return c->getAttackAttributeThunder(); }},
            {"atk ice", [](const Character* c) { return c->getAttackAttributeIce(); }},
            {"atk light", [](const Character* c) { return c->getAttackAttributeLight(); }},
            {"atk darkness", [](const Character* c) { return c->getAttackAttributeDarkness(); }},
            {"atk poison", [](const Character* c) { return c->getAttackEffectPoison(); }},
            {"atk paralysis", [](const Character* c) { return c->getAttackEffectParalysis(); }},
            {"atk sleep", [](const Character* c) { return c->getAttackEffectSleep(); }},
            {"atk petrify", [](const Character* c) { return c->getAttackEffectPetrify(); }},
            {"atk silence", [](const Character* c) { return c->getAttackEffectSilence(); }},
            {"def flame", [](const Character* c) { return c->getDefenseAttributeFlame(); }},
            {"def wind", [](const Character* c) { return c->getDefenseAttributeWind(); }},
            {"def thunder", [](const Character* c) { return c->getDefenseAttributeThunder(); }},
            {"def ice", [](const Character* c) { return c->getDefenseAttributeIce(); }},
            {"def light", [](const Character* c) { return c->getDefenseAttributeLight(); }},
            {"def darkness", [](const Character* c) { return c->getDefenseAttributeDarkness(); }},
            {"def poison", [](const Character* c) { return c->getDefenseEffectPoison(); }},
            {"def paralysis", [](const Character* c) { return c->getDefenseEffectParalysis(); }},
            {"def sleep", [](const Character* c) { return c->getDefenseEffectSleep(); }},
            {"def petrify", [](const Character* c) { return c->getDefenseEffectPetrify(); }},
            {"def silence", [](const Character* c) { return c->getDefenseEffectSilence(); }},
            {"def buff attack", [](const Character* c) { return c->getDefenseBuffAttack(); }},
            {"def buff defense", [](const Character* c) { return c->getDefenseBuffDefense(); }},
            {"def buff recovery", [](const Character* c) { return c->getDefenseBuffRecovery(); }},
            {"def buff speed", [](const Character* c) { return c->getDefenseBuffSpeed(); }},
            {"dv attack", [](const Character* c) { return c->getDebuffValueAttack(); }},
            {"dv defense", [](const Character* c) { return c->getDebuffValueDefense(); }},
            {"dv recovery", [](const Character* c) { return c->getDebuffValueRecovery(); }},
            {"dv speed", [](const Character* c) { return c->getDebuffValueSpeed(); }},
            {"dw attack", [](const Character* c) { return c->getDebuffWaitAttack(); }},
            {"dw defense", [](const Character* c) { return c->getDebuffWaitDefense(); }},
            {"dw recovery", [](const Character* c) { return c->getDebuffWaitRecovery(); }},
            {"dw speed", [](const Character* c) { return c->getDebuffWaitSpeed(); }},
            {"command 1", [](const Character* c) { return c->getCommandMasterID1(); }},
            {"command 2", [](const Character* c) { return c->getCommandMasterID2(); }},
            {"command 3", [](const Character* c) { return c->getCommandMasterID3(); }},
            {"command 4", [](const Character* c) { return c->getCommandMasterID4(); }},
            {"command 5", [](const Character* c) { return c->getCommandMasterID5(); }},
            {"command 6", [](const Character* c) { return c->getCommandMasterID6(); }},
            {"command 7", [](const Character* c) { return c->getCommandMasterID7(); }},
            {"command 8", [](const Character* c) { return c->getCommandMasterID8(); }},
            {"command 9", [](const Character* c) { return c->getCommandMasterID9(); }},
            {"command 10", [](const Character* c) { return c->getCommandMasterID10(); }},
            {"boss", [](const Character* c) { return c->getBossFlag(); }},
            {"cost 1", [](const Character* c) { return c->getAttackCost1(); }},
            {"cost 2", [](const Character* c) { return c->getAttackCost2(); }},
            {"cost 3", [](const Character* c) { return c->getAttackCost3(); }},
            {"attack count", [](const Character* c) { return c->getAttackCountMax(); }},
            {"point", [](const Character* c) { return c->getPoint(); }},
            {"mana", [](const Character* c) { return c->getMana(); }},
            {"drop type", [](const Character* c) { return c->getDropItemType(); }},
            {"drop id", [](const Character* c) { return c->getDropItemID(); }},
            {"drop rare", [](const Character* c) { return c->getDropItemRare(); }},
            {"HP display", [](const Character* c) { return c->getHpDisplayType(); }},
            {"transformation command", [](const Character* c) { return c->getTransformationCommandID(); }},
            {"HP bar w", [](const Character* c) { return c->getHpBarSizeRate().width; }},
            {"HP bar h", [](const Character* c) { return c->getHpBarSizeRate().height; }},
            {"AT unit size", [](const Character* c) { return c->getAtUnitSizeRate(); }},
        };
        // EXPECT keeps the loop going, so one run lists all differing fields with their names and
        // level instead of stopping at the first.
        for (const auto& [name, get] : fields) {
            EXPECT_EQ(get(actual), get(expected)) << name << " at level " << level;
        }
        // These values are compared in their own types, outside the table of doubles.
        EXPECT_EQ(actual->getName(), expected->getName()) << "level " << level;
        EXPECT_EQ(actual->getSpecialBossType(), expected->getSpecialBossType()) << "level " << level;
        EXPECT_EQ(actual->getCommandPatterns(), expected->getCommandPatterns()) << "level " << level;
        if (status) {
            EXPECT_EQ(actual->getTransformationStatus(), expected->getTransformationStatus()) << "level " << level;
        }
        // Both pointers are known to be non-null here, because the ASSERT lines at the top of the
        // loop have already returned otherwise.
        expected = expected->getTransformationData();
        actual = actual->getTransformationData();
    }
}

// Compares two commands field by field. A null on either side ends the function at once, since the
// getters below would dereference it; the other checks continue after a mismatch, so all
// differences show in one run.
void expectSameCommand(CharacterCommand* expected, CharacterCommand* actual)
{
    ASSERT_NE(expected, nullptr);
    ASSERT_NE(actual, nullptr);
    EXPECT_EQ(actual->getType(), expected->getType());
    EXPECT_EQ(actual->getTarget(), expected->getTarget());
    EXPECT_EQ(actual->getAttribute(), expected->getAttribute());
    // The effect fields are compared as their unparsed texts here and once more as parsed effects
    // at the end, so a difference in notation shows even where the parsed effects agree.
    EXPECT_EQ(actual->getEffectValuesText(), expected->getEffectValuesText());
    EXPECT_EQ(actual->getEffectTurnsText(), expected->getEffectTurnsText());
    EXPECT_EQ(actual->getEffectPercentagesText(), expected->getEffectPercentagesText());
    EXPECT_EQ(actual->getEffectStatusesText(), expected->getEffectStatusesText());
    EXPECT_EQ(actual->getID(), expected->getID());
    EXPECT_EQ(actual->getEffectFileID(), expected->getEffectFileID());
    EXPECT_EQ(actual->getKind(), expected->getKind());
    EXPECT_EQ(actual->getLevel(), expected->getLevel());
    EXPECT_EQ(actual->getName(), expected->getName());
    EXPECT_EQ(actual->getWait(), expected->getWait());
    EXPECT_EQ(actual->getWaitBack(), expected->getWaitBack());
    EXPECT_EQ(actual->getExeCount(), expected->getExeCount());
    EXPECT_EQ(actual->getAttack(), expected->getAttack());
    EXPECT_EQ(actual->getAttackOfOne(), expected->getAttackOfOne());
    EXPECT_EQ(actual->getSpecialFlag(), expected->getSpecialFlag());
    EXPECT_EQ(actual->getCost(), expected->getCost());
    EXPECT_EQ(actual->getIdling(), expected->getIdling());
    EXPECT_EQ(actual->getFixedDamage(), expected->getFixedDamage());
    EXPECT_EQ(actual->getNotUseFlag(), expected->getNotUseFlag());
    EXPECT_EQ(actual->getMessage(), expected->getMessage());
    // Comparing the lists also covers the number of effects, as effectsOf stops at the first index
    // a command does not have.
    EXPECT_EQ(effectsOf(actual), effectsOf(expected));
}

} // namespace battletest
