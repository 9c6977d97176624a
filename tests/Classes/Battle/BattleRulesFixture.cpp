/*
 * Builds a small battle inside the shared battle system, for cases that test rules on real
 * characters. SetUp takes the system's data manager, setUpBattle feeds it a stage, the units and
 * one wave of enemies, and TearDown destroys the system, so each case begins with a new one. The
 * system and the random list are process-wide, which is why both ends of a case reset them.
 */
#include "BattleRulesFixture.h"

#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/CharacterCommand.h"
#include "Battle/System.h"
#include "Core/Save/PreparedRandom.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

namespace battletest {

namespace {

engine::Array* charactersOf(const std::vector<Texts>& masters)
{
    engine::Array* list = engine::Array::create();
    for (const Texts& master : masters) {
        // The case's own texts are appended behind these defaults, so a master that names only
        // "atk" still has hit points, speed and "re".
        Texts record = {{"hp", "100"}, {"hp_max", "100"}, {"spd", "50"}, {"re", "50"}};
        record.insert(record.end(), master.begin(), master.end());
        list->addObject(characterData(record, {{"random_ref_index", "0"}}));
    }
    return list;
}

} // namespace

void BattleRulesTest::SetUp()
{
    BattleRecordTest::SetUp();
    PreparedRandom::destroy();
    _manager = Battle::System::sharedSystem()->getDataManager();
    ASSERT_NE(_manager, nullptr);
}

void BattleRulesTest::TearDown()
{
    // The battle system goes first, while the base fixture's objects still exist; the base
    // TearDown drops those last.
    Battle::System::Destroy();
    PreparedRandom::destroy();
    engine::UserDefault::destroyInstance();
    BattleRecordTest::TearDown();
}

void BattleRulesTest::prepareRandomNumbers(const std::string& numbers)
{
    // The file has to exist before load() reads it. A failed write leaves this helper at once,
    // though not the calling case.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(numbers, _dir.file("sv_random_list.txt")));
    PreparedRandom::getInstance()->load();
}

void BattleRulesTest::setUpBattle(const std::vector<Texts>& units, const std::vector<Texts>& enemies)
{
    _manager->setupStageWithData(textDictionary({{"key", "k"}, {"battle_count", "1"}}));
    _manager->setupUnitsWithData(charactersOf(units));
    engine::Dictionary* wave = engine::Dictionary::create();
    // The single wave matches the battle_count of 1 above.
    wave->setObject(charactersOf(enemies), "vss");
    engine::Array* waves = engine::Array::create();
    waves->addObject(wave);
    _manager->setupBattleAndEnemiesWithData(waves);
}

BattleCharacter* BattleRulesTest::character(int number) const
{
    return _manager->getCharacterByNumber(number);
}

CharacterCommand* BattleRulesTest::command(const Texts& texts)
{
    CharacterCommand* made = CharacterCommand::create();
    made->setupWithData(textDictionary(texts));
    return made;
}

std::vector<unsigned int> numbersOf(engine::Array* characters)
{
    std::vector<unsigned int> numbers;
    if (characters != nullptr) {
        for (engine::Ref* object : *characters) {
            numbers.push_back(static_cast<BattleCharacter*>(object)->getCharacterNumber());
        }
    }
    return numbers;
}

} // namespace battletest
