/*
 * Builds complete battles for the logic tests out of short key and value tables, and keeps the
 * shared state of one test from reaching the next. The battle system, the user defaults and the
 * prepared random numbers are shared instances, so they are ended around each test, and the system
 * is made anew for each battle. Numbers written by prepareRandomNumbers stay in a file, from which
 * setUpBattle loads them again. A logics variant with scripted targets takes the choice of targets
 * out of the tests.
 */
#include "BattleLogicsFixture.h"

#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/Character.h"
#include "Battle/CharacterCommand.h"
#include "Battle/System.h"
#include "Core/Save/PreparedRandom.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

#include <string>

namespace battletest {

// Ignores the action and the command and looks the scripted numbers up in the current battle, in
// their order. Numbers without a character are skipped, and a number listed twice is hit twice.
engine::Array* ScriptedTargetLogics::targetsForAction(BattleActionData* /*action*/, CharacterCommand* /*command*/)
{
    BattleDataManager* manager = Battle::System::sharedSystem()->getDataManager();
    engine::Array* hit = engine::Array::create();
    for (int number : targets) {
        if (BattleCharacter* target = manager->getCharacterByNumber(number)) {
            hit->addObject(target);
        }
    }
    return hit;
}

void BattleLogicsTest::SetUp()
{
    BattleRecordTest::SetUp();
    // Drops a list that may still be loaded, so that a test without prepared numbers does not draw
    // from it.
    PreparedRandom::destroy();
    _manager = Battle::System::sharedSystem()->getDataManager();
    ASSERT_NE(_manager, nullptr);
}

void BattleLogicsTest::TearDown()
{
    // The shared instances end before the base class cleans up, the reverse of the order in SetUp.
    Battle::System::Destroy();
    engine::UserDefault::destroyInstance();
    PreparedRandom::destroy();
    BattleRecordTest::TearDown();
}

void BattleLogicsTest::prepareRandomNumbers(const std::string& numbers)
{
    // The file is written first because load() reads from it. It also stays for later setUpBattle
    // calls, which start the list over.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(numbers, _dir.file(PreparedRandom::kFileName)));
    PreparedRandom::getInstance()->load();
}

namespace {

// Later values of a key replace earlier ones.
Texts over(Texts base, const Texts& values)
{
    for (const auto& [key, value] : values) {
        // Removes the old entry before appending, so a key occurs once. Keys are compared by
        // content: {"hp", "100"} overlaid with {"hp", "50"} leaves just the 50.
        std::erase_if(base, [key](const auto& entry) { return std::string(entry.first) == key; });
        base.emplace_back(key, value);
    }
    return base;
}

engine::Array* charactersData(const std::vector<Member>& list)
{
    engine::Array* made = engine::Array::create();
    for (const Member& member : list) {
        // The two tables are overlaid separately: a member with "hp" 50 in top keeps 100 in its
        // master data and its maximum of 100.
        made->addObject(
            characterData(over({{"hp", "100"}, {"hp_max", "100"}, {"spd", "50"}, {"re", "50"}}, member.master),
                          over({{"hp", "100"}, {"hp_max", "100"}, {"random_ref_index", "0"}}, member.top)));
    }
    return made;
}

} // namespace

void BattleLogicsTest::setUpBattle(const std::vector<Member>& units, const std::vector<std::vector<Member>>& waves,
                                   const Texts& stage, const Texts& wave, const char* specialBoss)
{
    // A battle of its own each time: the data manager adds to the units it holds. Ending the old
    // system drops the prepared list, which is read again from its file.
    Battle::System::Destroy();
    _manager = Battle::System::sharedSystem()->getDataManager();
    // Without a file no list is loaded, and the test runs without prepared numbers.
    if (engine::FileUtils::getInstance()->isFileExist(_dir.file(PreparedRandom::kFileName))) {
        PreparedRandom::getInstance()->load();
    }
    // Named so that the text outlives the tables that take its c_str().
    const std::string count = std::to_string(waves.size());
    Texts stageTexts = {{"key", "k"}, {"battle_count", count.c_str()}};
    stageTexts.insert(stageTexts.end(), stage.begin(), stage.end());
    engine::Dictionary* stageData = textDictionary(stageTexts);
    if (specialBoss != nullptr) {
        engine::Array* bosses = engine::Array::create();
        // One special boss, in battle 1; specialBoss is its place among the enemies there.
        bosses->addObject(textDictionary({{"no", "1"}, {"sboss_no", specialBoss}}));
        stageData->setObject(bosses, "sbosses");
    }
    _manager->setupStageWithData(stageData);
    _manager->setupUnitsWithData(charactersData(units));
    engine::Array* list = engine::Array::create();
    for (const std::vector<Member>& enemies : waves) {
        // A dictionary per wave: the texts are the same for all waves, but "vss" holds the wave's
        // own enemies.
        engine::Dictionary* waveData = textDictionary(wave);
        waveData->setObject(charactersData(enemies), "vss");
        list->addObject(waveData);
    }
    _manager->setupBattleAndEnemiesWithData(list);
    _manager->setupDropItemConfigs();
}

std::vector<Member> BattleLogicsTest::members(int count, const Texts& top)
{
    // Equal members with default master data; top applies to each of them.
    return std::vector<Member>(static_cast<std::size_t>(count), Member{{}, top});
}

BattleCharacter* BattleLogicsTest::character(int number)
{
    return _manager->getCharacterByNumber(number);
}

void BattleLogicsTest::giveCommands(BattleCharacter* character, const std::vector<CharacterCommand*>& commands)
{
    character->getCharacterData()->setCommands(listOf(commands));
}

engine::Array* BattleLogicsTest::listOf(const std::vector<CharacterCommand*>& commands)
{
    engine::Array* list = engine::Array::create();
    for (CharacterCommand* made : commands) {
        list->addObject(made);
    }
    return list;
}

CharacterCommand* BattleLogicsTest::command(const Texts& texts)
{
    CharacterCommand* made = CharacterCommand::create();
    made->setupWithData(textDictionary(texts));
    return made;
}

std::vector<int> BattleLogicsTest::idsOf(engine::Array* commands)
{
    std::vector<int> ids;
    Character::createIdsFromCommands(ids, commands);
    return ids;
}

} // namespace battletest
