/*
 * Checks how a battle character picks and pays for its commands, is forced into them by turn
 * patterns, transforms into its next form and reports its display sizes. Command IDs are looked up
 * in the table of the fake battle, which SetUp fills from a battle in JSON before a test makes its
 * characters. A turn in these tests has three calls: updateBeforeExecuteCommand works out the
 * forced commands, updateExecutedCommand charges MP and clears them, and countupElapsedTurn moves
 * on to the next turn. The last tests cover characters built from fixed values for monitoring,
 * motions and dummies.
 */
#include "Battle/BattleCharacter.h"

#include "Battle/AT/ATManager.h"
#include "Battle/BattleBossConfig.h"
#include "Battle/BattleCharacterForMonitoring.h"
#include "Battle/BattleCharacterForMotion.h"
#include "Battle/BattleEnemy.h"
#include "Battle/BattleUnit.h"
#include "Battle/Character.h"
#include "Battle/CharacterCommand.h"
#include "BattleRecordFixture.h"
#include "Core/Save/PreparedRandom.h"
#include "Resource/MotionResources.h"
#include "Resource/ResourcesManager.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"
#include "support/FakeBattle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using battletest::Texts;

// Supplies both the command table and the boss whose patterns and transformations are tested
// below, so the IDs in the two belong together.
const std::string kBattleJson = battletest::battleData("battle_start_commands.json");

// Builds a command directly from its fields and not through the battle's table, so a test can use
// IDs and levels the table does not have.
CharacterCommand* command(const Texts& texts)
{
    CharacterCommand* made = CharacterCommand::create();
    made->setupWithData(battletest::textDictionary(texts));
    return made;
}

// Keeps the order of the commands. A null array gives an empty list, so characters without
// executable commands can be compared in the same way.
std::vector<int> idsOf(engine::Array* commands)
{
    std::vector<int> ids;
    Character::createIdsFromCommands(ids, commands);
    return ids;
}

class BattleCharacterCommandTest : public battletest::BattleRecordTest {
protected:
    void TearDown() override
    {
        PreparedRandom::destroy();
        BattleRecordTest::TearDown();
    }
    void SetUp() override
    {
        BattleRecordTest::SetUp();
        // The prepared random numbers are shared between tests. A list left over from another test
        // would change the draws, and the pattern test depends on each draw giving its lowest
        // value, so they are destroyed before and after each test.
        PreparedRandom::destroy();
        for (CharacterCommand* made : battletest::commandTableOfBattleJson(kBattleJson)) {
            _battle.addCommand(made);
        }
    }

    // Makes an enemy unless another kind is named. The first texts fill the character's record,
    // the second the fields beside it, such as the current MP.
    template <typename T = BattleEnemy>
    static T* character(unsigned int number, const Texts& master, const Texts& top = {})
    {
        return battletest::setUpCharacter<T>(number, master, top);
    }
    // Set-up already gives the record commands made from its IDs, so this replaces them
    // afterwards, on a finished character.
    static BattleCharacter* withCommands(BattleCharacter* character, const std::vector<CharacterCommand*>& commands)
    {
        engine::Array* list = engine::Array::create();
        for (CharacterCommand* made : commands) {
            list->addObject(made);
        }
        character->getCharacterData()->setCommands(list);
        return character;
    }

    // Supplies what characters ask of the running battle: the command table, the wave, the PvP
    // flag and the enemies.
    testsupport::FakeBattle _battle;
};

// ---- commands ----------------------------------------------------------------------------------

TEST_F(BattleCharacterCommandTest, BlankAndNotExecutableCommandsAreNotExecutable)
{
    struct Case {
        std::vector<int> ids;
        std::vector<int> executable;
    };
    // Commands with the IDs -1 and -10 drop out and the others keep their order, so 11, -10, -1,
    // 14 leaves 11, 14. An ID of 0 is still executable.
    const Case cases[] = {
        {{11, -10, -1, 14}, {11, 14}},
        {{-10, -1}, {}},
        {{0, 5}, {0, 5}},
    };
    for (const Case& c : cases) {
        std::vector<CharacterCommand*> commands;
        for (int id : c.ids) {
            commands.push_back(command({{"id", std::to_string(id).c_str()}, {"lv", "3"}}));
        }
        BattleCharacter* unit = withCommands(character<BattleUnit>(1, {{"hp", "10"}}), commands);
        engine::Array* executable = unit->getExecutableCommands();
        EXPECT_EQ(idsOf(executable), c.executable);
        EXPECT_EQ(executable == nullptr, c.executable.empty()) << "none is null";
    }
}

TEST_F(BattleCharacterCommandTest, EnemiesHoldBackTheirStrongerCommandsEarlyInTheFirstWave)
{
    struct Case {
        int wave;
        int turn;
        std::vector<int> levels;
        std::vector<int> executable;
    };
    // The IDs count up from 21 with the place in the list, so levels 1, 2, 3 belong to 21, 22, 23.
    // In wave 0 only levels up to 1 pass during turns 1 and 2: levels 0 and 2 leave 21, and levels
    // 2 and 3 leave nothing. Turn 3 or a later wave lets all of them through.
    const Case cases[] = {
        {0, 2, {1, 2, 3}, {21}},         {0, 1, {0, 2}, {21}}, {0, 3, {1, 2, 3}, {21, 22, 23}},
        {1, 1, {1, 2, 3}, {21, 22, 23}}, {0, 2, {2, 3}, {}},
    };
    for (const Case& c : cases) {
        _battle.setRunningBattleIndex(c.wave);
        std::vector<CharacterCommand*> commands;
        for (std::size_t i = 0; i < c.levels.size(); ++i) {
            commands.push_back(
                command({{"id", std::to_string(21 + i).c_str()}, {"lv", std::to_string(c.levels[i]).c_str()}}));
        }
        BattleCharacter* enemy = withCommands(character(11, {{"hp", "10"}}), commands);
        // A new character is in turn 1, so reaching turn 3 takes two counts.
        for (int turn = 1; turn < c.turn; ++turn) {
            enemy->countupElapsedTurn();
        }
        EXPECT_EQ(idsOf(enemy->getExecutableCommands()), c.executable) << "wave " << c.wave << ", turn " << c.turn;
    }
}

TEST_F(BattleCharacterCommandTest, CommandByIndexFallsBackToTheFirst)
{
    BattleCharacter* unit =
        character<BattleUnit>(1, {{"hp", "10"}, {"m_command_id1", "101"}, {"m_command_id2", "205"}});
    EXPECT_EQ(unit->getCommand(1)->getID(), 205);
    // An index outside the list, above or below, gives the command at index 0. The selected index
    // goes the same way, and only a character without any commands gives null.
    EXPECT_EQ(unit->getCommand(9)->getID(), 101);
    EXPECT_EQ(unit->getCommand(-1)->getID(), 101);
    unit->setSelectedCommandIndex(1);
    EXPECT_EQ(unit->getSelectedCommand()->getID(), 205);
    unit->setSelectedCommandIndex(70);
    EXPECT_EQ(unit->getSelectedCommand()->getID(), 101);
    BattleCharacter* empty = BattleUnit::createWithCharacterNumber(1);
    EXPECT_EQ(empty->getCommand(0), nullptr) << "a record without commands";
}

TEST_F(BattleCharacterCommandTest, UnitsHaveFourCommandIdsAndEnemiesTen)
{
    // IDs 2 and 3 are left out on purpose: the gaps read as 0 and keep their places, so the index
    // of a command still matches its slot. A unit stops after the fourth ID although the record
    // goes on.
    const Texts master{
        {"hp", "10"}, {"m_command_id1", "1"}, {"m_command_id4", "4"}, {"m_command_id5", "5"}, {"m_command_id10", "10"}};
    EXPECT_EQ(character<BattleUnit>(1, master)->getCommandMasterIDs(), (std::vector<int>{1, 0, 0, 4}));
    EXPECT_EQ(character(11, master)->getCommandMasterIDs(), (std::vector<int>{1, 0, 0, 4, 5, 0, 0, 0, 0, 10}));
    EXPECT_EQ(character(11, master)->getCharacterData()->getCommands()->count(), 10u) << "a blank for each id";
}

TEST_F(BattleCharacterCommandTest, SlotsCostMP)
{
    // Slots 0 to 3 cost 100 MP for each step, and any index outside that range costs 300, the same
    // as the last slot.
    const std::pair<int, float> costs[] = {{-1, 300}, {0, 0}, {1, 100}, {2, 200}, {3, 300}, {7, 300}};
    for (const auto& [slot, cost] : costs) {
        EXPECT_EQ(BattleCharacter::getUseMPByCommandIndex(slot), cost) << "slot " << slot;
    }
    BattleCharacter* unit = character<BattleUnit>(
        1, {{"hp", "10"}, {"m_command_id1", "101"}, {"m_command_id2", "205"}, {"m_command_id3", "306"}},
        {{"mp", "350"}, {"mp_max", "400"}});
    // Forced here only so that the clearing can be seen: carrying out a command also empties the
    // forced IDs.
    unit->addCommandIDOfForce(101);
    unit->updateExecutedCommand(unit->getCommand(2));
    // Of the 350 MP the character starts with, 150 are left.
    EXPECT_EQ(unit->getMP(), 150.0f) << "slot 2 costs 200";
    EXPECT_FALSE(unit->isSetCommandIDsOfForce());
    // The command is in none of the slots. The price of slot -1 would be 300, so a command that is
    // not found has to be left out before the price is asked for.
    unit->updateExecutedCommand(command({{"id", "555"}}));
    EXPECT_EQ(unit->getMP(), 150.0f) << "a command it does not have costs nothing";
    unit->updateExecutedCommand(nullptr);
    EXPECT_EQ(unit->getMP(), 150.0f);
}

// ---- forced commands ---------------------------------------------------------------------------

TEST_F(BattleCharacterCommandTest, ForcedIdsArePositive)
{
    BattleCharacter* enemy = character(11, {{"hp", "10"}});
    EXPECT_EQ(enemy->getCommandsOfForce(), nullptr);
    // Adding drops 0 and -3 at once but keeps 999, because the table is not consulted until the
    // commands themselves are asked for.
    enemy->addCommandIDOfForce(std::vector<int>{0, 101, -3, 999, 205});
    EXPECT_EQ(enemy->getCommandIDsOfForce(), (std::vector<int>{101, 999, 205}));
    EXPECT_EQ(idsOf(enemy->getCommandsOfForce()), (std::vector<int>{101, 205})) << "999 has no command";
    enemy->resetCommandIDsOfForce();
    EXPECT_FALSE(enemy->isSetCommandIDsOfForce());
}

// The boss's patterns: turn 1 forces 101 and 205; turn 2 lists 0 and 305, which the table lacks,
// so each of the two leaves an enemy to choose by its rules and a unit to nothing.
TEST_F(BattleCharacterCommandTest, PatternsForceTheirCommandsOrLeaveEnemiesToTheirRules)
{
    // The same record sets up the enemy and, further down, the unit, so any difference between
    // them comes from the kind of character alone.
    engine::Dictionary* boss = battletest::enemiesOfBattleJson(kBattleJson, 0).at(0);
    BattleCharacter* enemy = BattleEnemy::createWithCharacterNumber(11);
    enemy->setupWithData(boss);
    enemy->updateBeforeExecuteCommand();
    EXPECT_EQ(enemy->getATStatus(), BattleCharacter::AT_STATUS_EXECUTING);
    EXPECT_EQ(enemy->getCommandIDsOfForce(), (std::vector<int>{101, 205}));

    // Null costs nothing but still clears the forced IDs, so the commands of the next turn do not
    // pile up on those of the last.
    enemy->updateExecutedCommand(nullptr);
    enemy->countupElapsedTurn();
    // At full HP the budget is drawn up to attack cost 1 (1 here; the random list is empty, so
    // every draw is its lowest value): 205 (cost 0) fits and is picked, then nothing is selectable
    // and index 0 (101) is picked, which spends the budget. Once for 0 and once for 305.
    enemy->updateBeforeExecuteCommand();
    EXPECT_EQ(enemy->getCommandIDsOfForce(), (std::vector<int>{101, 205, 101, 205}));

    BattleCharacter* unit = BattleUnit::createWithCharacterNumber(1);
    unit->setupWithData(boss);
    unit->countupElapsedTurn();
    unit->updateBeforeExecuteCommand();
    EXPECT_FALSE(unit->isSetCommandIDsOfForce());

    // Turn 11 is turn 1 of the next cycle of ten.
    for (int turn = 2; turn < 11; ++turn) {
        // The enemy is in turn 2 here, so the nine counts from 2 to 10 bring it to turn 11.
        enemy->countupElapsedTurn();
    }
    enemy->updateExecutedCommand(nullptr);
    enemy->updateBeforeExecuteCommand();
    EXPECT_EQ(enemy->getCommandIDsOfForce(), (std::vector<int>{101, 205}));
    // In PvP the cycle is the boss's two patterns: turn 11 is its turn 1 as well, turn 12 its turn 2.
    _battle.setPvP(true);
    enemy->countupElapsedTurn();
    enemy->updateExecutedCommand(nullptr);
    enemy->updateBeforeExecuteCommand();
    EXPECT_EQ(enemy->getCommandIDsOfForce(), (std::vector<int>{101, 205, 101, 205}));
}

TEST_F(BattleCharacterCommandTest, AForcedTransformationTheCharacterCannotMakeClearsEveryForcedCommand)
{
    // In turn 1 the pattern forces 101, an ordinary command, and 407, the transform command.
    engine::Dictionary* pattern = battletest::textDictionary({{"1", "101,407"}});
    for (bool pending : {false, true}) {
        engine::Dictionary* master = battletest::textDictionary({{"hp", "10"}});
        master->setObject(pattern, "command_pattern");
        // Gives the character a next form, without which it could not transform in either case.
        master->setObject(battletest::textDictionary({{"name", "next"}}), "transformation");
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(master, "character_data");
        BattleCharacter* enemy = BattleEnemy::createWithCharacterNumber(11);
        enemy->setupWithData(data);
        if (pending) {
            // A character already waiting to transform cannot be asked to do so again. The whole
            // list is then emptied, including 101, which it could have carried out.
            enemy->setTransformationStatus(Character::TRANSFORMATION_STATUS_PENDING);
        }
        enemy->updateBeforeExecuteCommand();
        EXPECT_EQ(enemy->getCommandIDsOfForce(), pending ? std::vector<int>{} : (std::vector<int>{101, 407}))
            << (pending ? "pending" : "can transform");
    }
}

// ---- transformation ----------------------------------------------------------------------------

TEST_F(BattleCharacterCommandTest, APendingTransformationPutsTheCharacterBackInPlay)
{
    BattleCharacter* enemy = character(11, {{"hp", "10"}});
    // The damage equals the HP, so the character is out of play before the status is set.
    enemy->receiveDamage(10);
    ASSERT_FALSE(enemy->isAlive());
    enemy->setTransformationStatus(Character::TRANSFORMATION_STATUS_PENDING);
    EXPECT_EQ(enemy->getHP(), 1);
    EXPECT_EQ(enemy->getATStatus(), BattleCharacter::AT_STATUS_RUNNING);
    EXPECT_EQ(enemy->getPositionStatus(), BattleCharacter::POSITION_STATUS_FIELD);
    EXPECT_EQ(enemy->getTransformationStatus(), Character::TRANSFORMATION_STATUS_PENDING);
    // Only the pending status brings HP back, so the step to transformed leaves the 1 HP as it is.
    enemy->setTransformationStatus(Character::TRANSFORMATION_STATUS_TRANSFORMED);
    EXPECT_EQ(enemy->getHP(), 1);
}

TEST_F(BattleCharacterCommandTest, ATransformCommandMakesTheTransformationPendingWhenItCan)
{
    engine::Array* commands = engine::Array::create();
    // The list holds an ordinary command and the transform command 407. This form of
    // setTransformationStatus looks through the list for a transform command and does nothing
    // unless the character also has a next form.
    commands->addObject(_battle.getCommandMasterDataByID(101));
    commands->addObject(_battle.getCommandMasterDataByID(407));
    BattleCharacter* plain = character(11, {{"hp", "10"}});
    plain->setTransformationStatus(commands);
    EXPECT_EQ(plain->getTransformationStatus(), Character::TRANSFORMATION_STATUS_NONE) << "nothing to become";

    BattleCharacter* boss = BattleEnemy::createWithCharacterNumber(11);
    boss->setupWithData(battletest::enemiesOfBattleJson(kBattleJson, 0).at(0));
    EXPECT_TRUE(boss->isTransformation());
    EXPECT_TRUE(boss->hasTransformationCommandIDOfAutomatic());
    // Takes 407 out of the list and leaves 101, so the boss, which does have a next form, is now
    // missing the command.
    commands->removeObjectAtIndex(1);
    boss->setTransformationStatus(commands);
    EXPECT_EQ(boss->getTransformationStatus(), Character::TRANSFORMATION_STATUS_NONE) << "no transform command";
    commands->addObject(_battle.getCommandMasterDataByID(407));
    boss->setTransformationStatus(commands);
    EXPECT_EQ(boss->getTransformationStatus(), Character::TRANSFORMATION_STATUS_PENDING);
    EXPECT_FALSE(boss->isTransformation()) << "pending";
}

TEST_F(BattleCharacterCommandTest, TransformReplacesTheRecordAndResetsTheCharacter)
{
    // transform also enters the new form in the motion list, which therefore has to be there
    // first.
    ResourcesManager::sharedManager()->initMotionResources();
    engine::Dictionary* boss = battletest::enemiesOfBattleJson(kBattleJson, 0).at(0);
    BattleCharacter* enemy = BattleEnemy::createWithCharacterNumber(11);
    enemy->setupWithData(boss);
    _battle.addEnemy(0, enemy);
    // HP above the new form's maximum of 8000 and an elapsed turn are set so that the limit and
    // the reset can both be seen after the transformation.
    enemy->setHP(9000);
    enemy->countupElapsedTurn();
    enemy->transform();
    EXPECT_EQ(enemy->getCharacterData()->getName(), "Gorgon") << "nothing pending: nothing happens";

    enemy->setTransformationStatus(Character::TRANSFORMATION_STATUS_PENDING);
    // transform replaces the record, and this reference keeps the old one alive so that its
    // transformation data can still be compared with the new record.
    engine::RefPtr<Character> before(enemy->getCharacterData());
    enemy->transform();
    Character* after = enemy->getCharacterData();
    ASSERT_NE(after, before.get());
    battletest::expectSameCharacter(before->getTransformationData(), after, false);
    EXPECT_EQ(after->getTransformationStatus(), Character::TRANSFORMATION_STATUS_TRANSFORMED);
    EXPECT_EQ(enemy->getHPMax(), 8000);
    EXPECT_EQ(enemy->getHP(), 8000) << "kept within the new HP max";
    EXPECT_EQ(enemy->getMPMAX(), 0.0f);
    EXPECT_EQ(enemy->getMP(), 0.0f);
    EXPECT_EQ(enemy->getWait(), 100.0f);
    EXPECT_EQ(enemy->getElapsedTurn(), 0);
    // The new form has a single command. The other nine enemy slots hold blanks with the ID -10,
    // so the list still has ten places.
    EXPECT_EQ(idsOf(after->getCommands()), (std::vector<int>{101, -10, -10, -10, -10, -10, -10, -10, -10, -10}));
    EXPECT_EQ(ResourcesManager::sharedManager()->getMotionResources()->getMasterIdByCharacterNumber(11), 30534)
        << "the motion list names the new form";
    // The next form is ready in its turn.
    enemy->setTransformationStatus(Character::TRANSFORMATION_STATUS_PENDING);
    enemy->transform();
    EXPECT_EQ(enemy->getCharacterData()->getName(), "Gorgon III");
    // The maximum rises from 8000 to 9000 while HP stays at 8000: a transformation lowers HP to
    // the new maximum when needed but never fills it up.
    EXPECT_EQ(enemy->getHPMax(), 9000);
    EXPECT_EQ(enemy->getHP(), 8000) << "HP is kept, within the new HP max";
}

// ---- boss configuration and display sizes -------------------------------------------------------

TEST_F(BattleCharacterCommandTest, SizeRatesFromTheRecordOrTheBossConfiguration)
{
    // Makes the boss configuration files in the test data findable, among them the one whose ID is
    // the card ID used in the cases.
    engine::FileUtils::getInstance()->addSearchPath(battletest::battleData(""));
    struct Case {
        const char* name;
        Texts master;
        bool boss;
        float atIcon;
        float atUnit;
        engine::Size hpBar;
    };
    // The icon's size rate is the unit size of the record if there is one, then the 1.3 of a
    // special boss's configuration, then 0.6. The unit's own rate skips the configuration. The HP
    // bar comes from the record alone and needs two values above 0: a width of 1.2 with a height
    // of 0 falls back to 0.6 for both, and the scale of 1.5 by 1.2 in the boss's file is not used
    // here.
    const Case cases[] = {
        {"boss without a unit rate",
         {{"m_card_id", "30533"}, {"sboss_type", "gorgon"}},
         true,
         1.3f,
         0.6f,
         {0.6f, 0.6f}},
        {"unit rate wins",
         {{"m_card_id", "30533"}, {"sboss_type", "gorgon"}, {"at_unit_size", "0.8"}},
         true,
         0.8f,
         0.8f,
         {0.6f, 0.6f}},
        {"not a special boss type", {{"m_card_id", "30533"}}, false, 0.6f, 0.6f, {0.6f, 0.6f}},
        {"HP bar needs both values", {{"hp_bar_w", "1.2"}, {"hp_bar_h", "0"}}, false, 0.6f, 0.6f, {0.6f, 0.6f}},
        {"HP bar of the record", {{"hp_bar_w", "1.2"}, {"hp_bar_h", "0.9"}}, false, 0.6f, 0.6f, {1.2f, 0.9f}},
    };
    for (const Case& c : cases) {
        Texts master = c.master;
        master.emplace_back("hp", "10");
        master.emplace_back("size", "1.5");
        BattleCharacter* enemy = character(11, master);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(enemy->isSpecialBoss(), c.boss);
        EXPECT_FLOAT_EQ(enemy->getSizeRateOfATIcon(), c.atIcon);
        EXPECT_FLOAT_EQ(enemy->getATUnitSizeRate(), c.atUnit);
        EXPECT_FLOAT_EQ(enemy->getHpBarSizeRate().width, c.hpBar.width);
        EXPECT_FLOAT_EQ(enemy->getHpBarSizeRate().height, c.hpBar.height);
        EXPECT_FLOAT_EQ(enemy->getSizeRate(), 1.5f);
    }
}

// ---- display-only characters -------------------------------------------------------------------

TEST_F(BattleCharacterCommandTest, TheMonitoringCharacterStandsForTheBattlesWaitLimit)
{
    BattleCharacterForMonitoring* monitor = BattleCharacterForMonitoring::create();
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(monitor->getCharacterNumber(), 950u);
    EXPECT_EQ(monitor->getPositionStatus(), BattleCharacter::POSITION_STATUS_NOT_PLACED);
    // The record is filled by this call, so the values below are read only after it. They are
    // fixed, apart from the agility, which is the constant that the AT manager keeps for the
    // system.
    monitor->setupEndWait();
    Character* record = monitor->getCharacterData();
    EXPECT_EQ(record->getMasterID(), 30533);
    EXPECT_EQ(record->getAttackType(), 33);
    EXPECT_EQ(record->getMove(), 2);
    EXPECT_EQ(record->getAgility(), ATManager::AGILITY_SYSTEM);
    EXPECT_EQ(record->getName(), "dummy");
    EXPECT_EQ(monitor->getHP(), 200);
    EXPECT_TRUE(monitor->isAlive());
}

TEST_F(BattleCharacterCommandTest, TheMotionCharacterCarriesWhatMotionsAreChosenBy)
{
    // Character number 3 with master ID 10011, attack type and move both 2, and attribute 5. The
    // attribute also serves as the attribute of its attacks.
    BattleCharacterForMotion* shown = BattleCharacterForMotion::create({3, 10011, 2, 2, 5});
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getCharacterNumber(), 3u);
    Character* record = shown->getCharacterData();
    EXPECT_EQ(record->getMasterID(), 10011);
    EXPECT_EQ(record->getAttackType(), 2);
    EXPECT_EQ(record->getMove(), 2);
    EXPECT_EQ(record->getAttribute(), 5);
    EXPECT_EQ(shown->getAttackAttributeType(), 5);
}

TEST_F(BattleCharacterCommandTest, TheDummyCharacter)
{
    BattleCharacter* dummy = BattleUnit::createDummyWithCharacterNumber(4);
    // The dummy data carries no character number, so one fixed record can serve any number; here
    // the number 4 comes from the creation call.
    dummy->setupWithData(BattleCharacter::createDummyData());
    Character* record = dummy->getCharacterData();
    EXPECT_EQ(record->getName(), "dummy");
    EXPECT_EQ(dummy->getHP(), 200);
    EXPECT_EQ(dummy->getHPMax(), 200);
    EXPECT_EQ(record->getAttack(), 83);
    EXPECT_EQ(record->getDefense(), 76);
    EXPECT_EQ(record->getRecovery(), 68);
    EXPECT_EQ(record->getAgility(), 24.0f);
    EXPECT_EQ(record->getAttackAttributeFlame(), 50);
    EXPECT_EQ(record->getDefenseAttributeWind(), 50);
    EXPECT_EQ(record->getDefenseEffectParalysis(), 75);
    EXPECT_EQ(record->getPoint(), 1000);
    EXPECT_EQ(record->getAttackCost1(), 1);
    // Setting up the data does not put the dummy on the field; it stays unplaced although it has
    // HP.
    EXPECT_EQ(dummy->getPositionStatus(), BattleCharacter::POSITION_STATUS_NOT_PLACED);
}

} // namespace
