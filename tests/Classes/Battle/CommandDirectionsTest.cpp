/*
 * Follows a battle command from its direction file to the tasks that play it. The builder takes a
 * command and its results, reads the file of the same id and hands out batches of directions, the
 * first of which is the prelude with the command's name or cut-in. The last steps turn a direction
 * into a list of task properties and pick the short texts for abnormal effects. The files are
 * written by the tests into their own folder, so the folder has to be on the search path before a
 * command is built.
 */
#include "Battle/Action/ActionDataConverter.h"
#include "Battle/Action/ActionTaskProperty.h"
#include "Battle/Action/BattleActionDirector.h"
#include "Battle/Action/BattleCommandDirectionData.h"
#include "Battle/Action/DirectionData.h"
#include "BattleManagerFixture.h"

#include "Battle/BattleActionResultData.h"
#include "Battle/CharacterCommand.h"
#include "Core/Json/DataConverter.h"
#include "Core/Layout/KWPlistCache.h"
#include "Core/Text/StringTranslator.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"
#include "support/LogCapture.h"
#include "support/ResourcePack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace {

using D = BattleActionResultData;

// Command direction files written into a folder of the test's own, read through the plist cache
// as the battle reads them, with the battle's data set up for its random rolls.
class CommandDirectionsTest : public battletest::BattleManagerTest {
protected:
    // The base set-up comes first, since the later lines build on it. The plist cache is a shared
    // instance that outlives a test, so it is emptied here; otherwise a file cached by an earlier
    // test could be served for the same id.
    void SetUp() override
    {
        BattleManagerTest::SetUp();
        setUpFromFixture();
        engine::FileUtils::getInstance()->addSearchPath(_dir.file("pack/"));
        KWPlistCache::getInstance()->removeAllCache();
    }

    // The body goes inside the top-level dictionary, so it must consist of whole key and value
    // pairs. A failed ASSERT leaves only this helper, and the test that called it carries on.
    void writeCommandFile(int id, const std::string& body)
    {
        const std::string path = _dir.file("pack/commands/" + std::to_string(id) + ".plist");
        // Cuts the path at its last slash, which leaves the "commands" folder. It has to exist
        // before the file is written.
        ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/'))));
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + body +
                "</dict>\n</plist>\n",
            path));
    }

    // The id is also used as the effect file id, which ties the command to the file that
    // writeCommandFile stored under that number. A target of 1 stands for a single target and 2
    // for several, and count is the number of blows the damage may be divided into.
    static CharacterCommand* command(int id, const char* name, int level, int target, int count)
    {
        CharacterCommand* command = CharacterCommand::createBlank();
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(engine::String::create(std::to_string(id)), "id");
        data->setObject(engine::String::create(std::to_string(id)), "effect_file_id");
        data->setObject(engine::String::create(name), "name");
        data->setObject(engine::String::create(std::to_string(level)), "lv");
        data->setObject(engine::String::create(std::to_string(target)), "target");
        data->setObject(engine::String::create(std::to_string(count)), "num");
        data->setObject(engine::String::create("1"), "type");
        data->setObject(engine::String::create("100"), "atk_sum");
        command->setupWithData(data);
        return command;
    }

    // Makes one result per pair, each with a single damage entry. The order of the pairs matters,
    // because a direction file refers to targets by their position in this list.
    static engine::Array* results(const std::vector<std::pair<int, int>>& targetsAndDamages, bool critical = false)
    {
        engine::Array* list = engine::Array::create();
        for (const auto& [target, damage] : targetsAndDamages) {
            D* result = D::create();
            result->setTargetNumber(target);
            result->setCritical(critical);
            result->addDamage({D::TYPE_DAMAGE, damage, D::TARGET_TYPE_TARGET, {}});
            list->addObject(result);
        }
        return list;
    }

    // Every batch of the builder, in order.
    static std::vector<engine::Array*> batches(BattleCommandDirectionData* data)
    {
        // Asking for batches uses them up: the builder gives the next one on each call and null at
        // the end. A test therefore collects them once and works on the returned list.
        std::vector<engine::Array*> all;
        while (engine::Array* batch = data->getExecutableDirections()) {
            all.push_back(batch);
        }
        return all;
    }

    static DirectionData* directionAt(engine::Array* batch, std::size_t index)
    {
        return dynamic_cast<DirectionData*>(batch->getObjectAtIndex(index));
    }

    // A missing key reads as -1, so it can't be mistaken for a real 0 in the checks.
    static int intOf(engine::Dictionary* data, const char* key)
    {
        return DataConverter::toInt(data->objectForKey(key), -1);
    }
    static engine::Dictionary* dictAt(engine::Array* list, std::size_t index)
    {
        return dynamic_cast<engine::Dictionary*>(list->getObjectAtIndex(index));
    }
};

// The level decides the kind of prelude: 1 and 2 show the name in a serif, 3 and above use the
// cut-in. The marks in "Po#wer# Slash" are removed for display. An empty name falls back to
// "Attack!" in the serif and to "CutIn-V3" in the cut-in.
TEST_F(CommandDirectionsTest, ThePreludeIsTheNameBelowTheCutinLevelElseTheCutinEachWithItsFallback)
{
    struct Case {
        const char* name;
        int level;
        const char* effect;
        const char* shown;
    };
    for (const Case& c :
         {Case{"Po#wer# Slash", 1, "serif_character", "Power Slash"}, Case{"", 2, "serif_character", "Attack!"},
          Case{"Nova", 3, "cutin_v3_character", "Nova"}, Case{"", 5, "cutin_v3_character", "CutIn-V3"}}) {
        SCOPED_TRACE(c.level);
        auto* data = BattleCommandDirectionData::create();
        // No file is written for this id, and that must not stop the builder: the prelude still
        // comes out, aimed at the target of the only result.
        data->createDirections(command(9001, c.name, c.level, 1, 1), results({{11, 10}}), 1);
        const std::vector<engine::Array*> all = batches(data);
        ASSERT_EQ(all.size(), 1u) << "no direction file: the prelude alone";
        DirectionData* prelude = directionAt(all[0], 0);
        ASSERT_NE(prelude, nullptr);
        EXPECT_EQ(prelude->getTargetNumber(), 11u);
        engine::Dictionary* effect = dictAt(prelude->getEffects(), 0);
        EXPECT_EQ(DataConverter::toString(effect->objectForKey("Name"), ""), c.effect);
        EXPECT_EQ(DataConverter::toString(effect->objectForKey("CommandName"), ""), c.shown);
        EXPECT_EQ(prelude->getWaitFinish(), c.level >= 3) << "the name serif holds nothing, the cut-in holds";
    }
}

// The command has three blows and the file three damage parts, so one result of 100 is spread over
// three entries.
TEST_F(CommandDirectionsTest, DamagePartsAddUpOnlyTheFirstIsCriticalAndKeysGoInByteOrder)
{
    writeCommandFile(
        9002,
        "<key>Directions</key><array><dict>"
        "<key>Damage2</key><dict><key>Delay</key><string>0.2</string><key>KeyName</key><string>two</string></dict>"
        "<key>Damage10</key><dict><key>Delay</key><string>0.1</string><key>KeyName</key><string>ten</string></dict>"
        "<key>Damage3</key><dict><key>Delay</key><string>0.3</string></dict>"
        "</dict></array>\n");
    auto* data = BattleCommandDirectionData::create();
    data->createDirections(command(9002, "Triple", 1, 1, 3), results({{11, 100}}, true), 1);
    const std::vector<engine::Array*> all = batches(data);
    // Batch 0 is the prelude, so the entry from the file is in batch 1.
    ASSERT_EQ(all.size(), 2u);
    engine::Array* damages = directionAt(all[1], 0)->getDirectionDamages();
    ASSERT_EQ(damages->count(), 3u);
    EXPECT_EQ(DataConverter::toString(dictAt(damages, 0)->objectForKey("KeyName"), ""), "ten")
        << "\"Damage10\" sorts before \"Damage2\"";
    // 100 can't be divided evenly by 3, since three times 33 is only 99. The parts may differ, but
    // together they must give the full damage.
    int sum = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        engine::Dictionary* damage = dictAt(damages, i);
        sum += intOf(damage, "DamageValue");
        // The result as a whole is critical, yet only the first part carries the mark, so the
        // critical shows once per command and target.
        EXPECT_EQ(DataConverter::toBool(damage->objectForKey("IsCritical"), false), i == 0) << i;
    }
    EXPECT_EQ(sum, 100);
}

// With a target of 2 the count of 4 is ignored and the damage stays in one piece. With a target of
// 1 the same count divides it into 4.
TEST_F(CommandDirectionsTest, AMultiTargetCommandIsNeverDivided)
{
    EXPECT_EQ(BattleCommandDirectionData::getDamageDivideCountByCommand(command(1, "", 1, 2, 4)), 1);
    EXPECT_EQ(BattleCommandDirectionData::getDamageDivideCountByCommand(command(1, "", 1, 1, 4)), 4);
}

TEST_F(CommandDirectionsTest, AHostileFileCannotSteerPastTheTablesAndTheCachedFileStaysAsItWas)
{
    // The first entry has more damage parts than the command has blows, and names the executor's
    // damage twice. The second asks for position 7 in a list of two targets. The third is in range
    // and must come through untouched by the other two.
    writeCommandFile(9003, "<key>Directions</key><array>"
                           "<dict><key>TargetID</key><string>all</string>"
                           "<key>Damage1</key><dict><key>Delay</key><string>0</string></dict>"
                           "<key>Damage2</key><dict><key>Delay</key><string>0</string></dict>"
                           "<key>ExecutorDamage1</key><dict><key>Delay</key><string>0</string></dict>"
                           "<key>ExecutorDamage2</key><dict><key>Delay</key><string>0</string></dict></dict>"
                           "<dict><key>TargetID</key><string>7</string>"
                           "<key>Damage</key><dict><key>Delay</key><string>0</string></dict></dict>"
                           "<dict><key>TargetID</key><string>1</string><key>WaitFinish</key><string>no</string>"
                           "<key>Effect</key><dict><key>Name</key><string>fx_damage</string></dict></dict>"
                           "</array>\n");
    // The second pass finds the file already in the cache. If the first pass had changed the
    // cached dictionaries, the batches or the key counts would differ here.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        // A new capture for each pass, so the counts of logged lines start at zero for each
        // command.
        testsupport::LogCapture log;
        auto* data = BattleCommandDirectionData::create();
        data->createDirections(command(9003, "Hostile", 1, 1, 1), results({{11, 30}, {12, 40}}), 1);
        const std::vector<engine::Array*> all = batches(data);
        // The three batches are the prelude, the entry for "all" and the entry for position 1.
        ASSERT_EQ(all.size(), 3u) << "the entry for a position outside the target list is left out";
        ASSERT_EQ(all[1]->count(), 2u) << "\"all\": one direction per target";
        EXPECT_EQ(directionAt(all[1], 0)->getDirectionDamages()->count(), 2u)
            << "one target part and the executor's single damage; the extra parts are skipped";
        EXPECT_EQ(directionAt(all[1], 1)->getDirectionDamages()->count(), 1u)
            << "the executor's damage shows once in the command";
        // Each target shows its own result: the second gets its full 40, not a share of the 70
        // dealt in total.
        EXPECT_EQ(intOf(dictAt(directionAt(all[1], 1)->getDirectionDamages(), 0), "DamageValue"), 40);
        ASSERT_EQ(all[2]->count(), 1u);
        // Positions count from 0, so "1" means the second target, number 12.
        EXPECT_EQ(directionAt(all[2], 0)->getTargetNumber(), 12u);
        EXPECT_FALSE(directionAt(all[2], 0)->getWaitFinish());
        for (const char* part : {"outside", "damage part", "more than once"}) {
            const std::vector<std::string> lines = log.lines();
            EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                    [part](const std::string& line) { return line.find(part) != std::string::npos; }),
                      1)
                << part << ": logged once per command";
        }

        // Loads the file the way the battle does, through the cache, and looks at what the builder
        // worked from. "Damage1" must still hold nothing but its delay, and the effect nothing but
        // its name.
        engine::Dictionary* file = ResourcesManager::sharedManager()->loadCommandDirectionData(9003);
        ASSERT_NE(file, nullptr);
        auto* entries = dynamic_cast<engine::Array*>(file->objectForKey("Directions"));
        engine::Dictionary* damage = dynamic_cast<engine::Dictionary*>(dictAt(entries, 0)->objectForKey("Damage1"));
        EXPECT_EQ(damage->count(), 1u) << "the cached file gained no keys";
        engine::Dictionary* effect = dynamic_cast<engine::Dictionary*>(dictAt(entries, 2)->objectForKey("Effect"));
        EXPECT_EQ(effect->count(), 1u);
    }
}

// One direction with a motion, a damage and an HP drop goes through the director and comes out as
// three task properties in that order. Unit 1 acts on enemy 12.
TEST_F(CommandDirectionsTest, TheConverterSwapsTargetMotionsMarksHitsAndStartsDropsAtOnce)
{
    DirectionData* direction = DirectionData::create();
    direction->setExecutorNumber(1);
    direction->setTargetNumber(12);
    direction->setAllTargetCount(2);
    // The key name marks the motion as one of the target. The target has to perform it, so
    // executor and target change places in the property: 12 becomes the executor and 1 the target.
    engine::Dictionary* motion = engine::Dictionary::create();
    motion->setObject(engine::String::create("TargetMotion"), "KeyName");
    motion->setObject(engine::String::create("damage"), "Name");
    direction->addMotion(motion);
    engine::Dictionary* damage = engine::Dictionary::create();
    damage->setObject(engine::Integer::create(D::TYPE_DAMAGE), "DamageType");
    damage->setObject(engine::Float::create(0.4f), "Delay");
    damage->setObject(engine::Integer::create(9), "HpHealValue");
    direction->addDirectionDamage(damage);
    // The same dictionary serves as damage and as drop. Its "HpHealValue" of 9 becomes the drop's
    // value and its delay of 0.4 is used by both, though in different ways.
    direction->addDirectionHpDropItem(damage);

    engine::Array* list = engine::Array::create();
    auto* director = Battle::System::sharedSystem()->getActionDirector();
    director->createPlayData(direction, list);
    ASSERT_EQ(list->count(), 3u);
    auto* motionProperty = dynamic_cast<ActionTaskProperty*>(list->getObjectAtIndex(0));
    EXPECT_EQ(motionProperty->getExecutorNumber(), 12);
    EXPECT_EQ(motionProperty->getTargetNumber(), 1);
    // Comes from the number of all targets set on the direction, not from the number of motions.
    EXPECT_EQ(motionProperty->getCount(), 2);
    auto* damageProperty = dynamic_cast<ActionTaskProperty*>(list->getObjectAtIndex(1));
    EXPECT_EQ(damageProperty->getName(), "damage");
    EXPECT_FALSE(damageProperty->getWaitFinish());
    EXPECT_FLOAT_EQ(damageProperty->getDelay(), 0.4f);
    EXPECT_EQ(intOf(damageProperty->getSomethingData(), "hit_count_up"), 1) << "a unit's blow on an enemy";
    auto* dropProperty = dynamic_cast<ActionTaskProperty*>(list->getObjectAtIndex(2));
    EXPECT_EQ(dropProperty->getKey(), "Drop HP");
    // The drop task starts without a delay of its own. The 0.4 seconds of the damage travel in its
    // data under "Delay", so the task itself can wait for the blow.
    EXPECT_FLOAT_EQ(dropProperty->getDelay(), 0.0f);
    EXPECT_EQ(intOf(dropProperty->getSomethingData(), "drop_value"), 9);
    EXPECT_EQ(intOf(dropProperty->getSomethingData(), "drop_type"), 1);
    EXPECT_EQ(intOf(dropProperty->getSomethingData(), "damage_target_no"), 12);
    EXPECT_FLOAT_EQ(DataConverter::toFloat(dropProperty->getSomethingData()->objectForKey("Delay"), 0.0f), 0.4f);

    // A recovery on an enemy and a damage on a unit count no hit.
    for (const auto& [target, type] : {std::pair{12u, int{D::TYPE_RECOVERY}}, std::pair{2u, int{D::TYPE_DAMAGE}}}) {
        // A new direction for each pair, from the same executor 1. The first differs from the
        // counted blow in its type, the second in its target, which is a unit.
        DirectionData* other = DirectionData::create();
        other->setExecutorNumber(1);
        other->setTargetNumber(target);
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(engine::Integer::create(type), "DamageType");
        other->addDirectionDamage(data);
        engine::Array* properties = engine::Array::create();
        // Calls the converter directly and skips the director, so the list holds the damage
        // property alone.
        ActionDataConverter::damageToList(other, properties);
        ASSERT_EQ(properties->count(), 1u);
        EXPECT_FALSE(dynamic_cast<ActionTaskProperty*>(properties->getObjectAtIndex(0))
                         ->getSomethingData()
                         ->hasKey("hit_count_up"));
    }
}

// The text grows with the remaining turns: one step for each turn but the last, and then a closing
// part. Three turns give two steps and the close.
TEST_F(CommandDirectionsTest, RemainingTurnSerifsRepeatTheirStepUpToTenTurns)
{
    // The texts come from the string tables of the server resources, so their folder must be on
    // the search path before the first lookup.
    engine::FileUtils::getInstance()->addSearchPath(testsupport::serverResourcesPath());
    auto text = [](const char* key) { return StringTranslator::sharedInstance()->getString(key); };
    // If the strings were missing, both sides of the comparisons below could be empty and match.
    // This stops the test before that.
    ASSERT_FALSE(text("BattleActionDirector_006").empty());
    auto repeat = [&](const char* step, int times, const char* last) {
        std::string out;
        for (int i = 0; i < times; ++i) {
            out += text(step);
        }
        return out + text(last);
    };
    EXPECT_EQ(BattleActionDirector::getSerifOfAbnormalEffect(3, 3),
              repeat("BattleActionDirector_006", 2, "BattleActionDirector_007"));
    // Turns above 10 count as 10, so 15 turns give nine steps and the close.
    EXPECT_EQ(BattleActionDirector::getSerifOfAbnormalEffect(3, 15),
              repeat("BattleActionDirector_006", 9, "BattleActionDirector_007"));
    EXPECT_EQ(BattleActionDirector::getSerifOfAbnormalEffect(2, 2),
              repeat("BattleActionDirector_004", 1, "BattleActionDirector_005"));
    // For these two kinds of effect the expected text is written out here instead of being looked
    // up by key.
    EXPECT_EQ(BattleActionDirector::getSerifOfAbnormalEffect(4, 4), "( . . . )");
    EXPECT_EQ(BattleActionDirector::getSerifOfAbnormalEffect(6, 2), "@#$%&?!");
    const std::vector<std::string> oneTurn{text("BattleActionDirector_001"), text("BattleActionDirector_002"),
                                           text("BattleActionDirector_003")};
    // With one turn left the text is picked at random from three. Each roll has to give one of
    // them, but the test does not ask that all three turn up, since that would depend on luck.
    for (int roll = 0; roll < 12; ++roll) {
        const std::string serif = BattleActionDirector::getSerifOfAbnormalEffect(3, 1);
        EXPECT_NE(std::find(oneTurn.begin(), oneTurn.end(), serif), oneTurn.end()) << serif;
    }
}

} // namespace
