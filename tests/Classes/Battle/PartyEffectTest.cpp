/*
 * Pins down how a PartyEffect collects, ages, drops, saves and restores buffs. A buff ends in two
 * steps: updateBuff or changeToInvalidBuff disables it and clears its turn and wait while it stays
 * in the list, and removeInvalidBuff then takes it out. Tests that read the list between these
 * steps therefore still see ended buffs. Saving goes through createSaveData or addBuffToSaveData,
 * and setup builds the list again from such a dictionary.
 */
#include "Battle/PartyEffect.h"

#include "Battle/BattleBuffEffect.h"
#include "BattleRecordFixture.h"
#include "Core/Save/SaveData.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using Wall = std::tuple<int, int, float, bool>; // value, turn, wait, enabled

class PartyEffectTest : public battletest::BattleRecordTest {
protected:
    // The id defaults to 6, so plain calls differ in type from a buff only where a test names
    // another id.
    static BattleBuffEffect* wall(int value, int turn, float wait, float percentage = 100.0f, int id = 6)
    {
        return battletest::buffEffect(id, value, turn, wait, percentage);
    }
    // Disabled buffs are returned too until they are removed, which is why the enabled flag is
    // part of the tuple. The percentage is not, so tests that care about it must check it
    // separately.
    static std::vector<Wall> walls(const Battle::PartyEffect& party, int id = 6)
    {
        std::vector<Wall> out;
        for (BattleBuffEffect* buff : party.getContainsedBuff(id)) {
            out.emplace_back(buff->getEffectValue(), buff->getEffectiveTurn(), buff->getEffectiveWait(),
                             buff->isEnabled());
        }
        return out;
    }
};

TEST_F(PartyEffectTest, AddingReplacesTheFirstOfTheSameIdAndSign)
{
    Battle::PartyEffect party;
    EXPECT_FALSE(party.hasBuff());
    party.addBuff(nullptr);
    EXPECT_FALSE(party.hasBuff());
    party.addBuff(wall(500, 2, 0.0f));
    EXPECT_TRUE(party.hasBuff());
    // Same id and same sign as the 500 before it, so it takes that buff's place. The -20 below
    // differs in sign and the 40 in id, so both are kept beside it.
    party.addBuff(wall(800, 1, 30.0f));
    party.addBuff(wall(-20, 1, 0.0f));
    party.addBuff(wall(40, 4, 0.0f, 100.0f, 1));
    EXPECT_EQ(walls(party), (std::vector<Wall>{{800, 1, 30.0f, true}, {-20, 1, 0.0f, true}}));
    EXPECT_EQ(walls(party, 1), (std::vector<Wall>{{40, 4, 0.0f, true}}));
    EXPECT_TRUE(party.getContainsedBuff(3).empty());

    party.changeToInvalidBuff(1);
    // Ending by id clears the 4 turns and the enabled flag but leaves the value of 40, and the two
    // buffs of id 6 are untouched.
    EXPECT_EQ(walls(party, 1), (std::vector<Wall>{{40, 0, 0.0f, false}}));
    EXPECT_EQ(walls(party).size(), 2u);
    // Without an id the call reaches the remaining buffs as well, so the removal after it empties
    // the list.
    party.changeToInvalidBuff();
    party.removeInvalidBuff();
    EXPECT_FALSE(party.hasBuff());
}

struct UpdateCase {
    const char* name;
    int value;
    int turn;
    float wait;
    float amount;
    Wall after;
};

// GoogleTest finds this operator through the type's namespace and prints the case name in failure
// messages, not the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const UpdateCase& c)
{
    return out << c.name;
}

class PartyEffectUpdateTest : public PartyEffectTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(PartyEffectUpdateTest, AWallEndsWhenItsValueOrItsDurationRunsOut)
{
    const UpdateCase& c = GetParam();
    Battle::PartyEffect party;
    party.addBuff(wall(c.value, c.turn, c.wait));
    party.updateBuff(c.amount);
    // There is no removeInvalidBuff before this check, so an ended wall is still listed, with its
    // flag false.
    EXPECT_EQ(walls(party), (std::vector<Wall>{c.after}));
}

// A value of 0 or less ends the wall even if time is left: -5 with 3 turns and a wait of 500 loses
// both. Otherwise the wall lives while it has turns or wait. 10 - 3 leaves a wait of 7, 2 - 3
// stops at 0 and not at -1, and 2 turns keep a wall enabled at wait 0.
INSTANTIATE_TEST_SUITE_P(
    Update, PartyEffectUpdateTest,
    ::testing::Values(UpdateCase{"UsedUpValue", 0, 0, 500.0f, 0.0f, {0, 0, 0.0f, false}},
                      UpdateCase{"NegativeValue", -5, 3, 500.0f, 1.0f, {-5, 0, 0.0f, false}},
                      UpdateCase{"WaitDropsByTheAmount", 300, 0, 10.0f, 3.0f, {300, 0, 7.0f, true}},
                      UpdateCase{"WaitRunsOut", 300, 0, 2.0f, 3.0f, {300, 0, 0.0f, false}},
                      UpdateCase{"TurnsKeepItWithoutWait", 300, 2, 0.0f, 5.0f, {300, 2, 0.0f, true}},
                      UpdateCase{"NoTimePassed", 1, 0, 4.0f, 0.0f, {1, 0, 4.0f, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PartyEffectTest, InvalidBuffsInARowAreAllRemoved)
{
    Battle::PartyEffect party;
    party.addBuff(wall(0, 0, 100.0f));
    party.addBuff(wall(-1, 0, 100.0f));
    // Its value is positive and the update passes no time, so this buff must survive the removal
    // of the ended ones before it. A loop that steps on after each erase would skip the second of
    // two ended neighbours.
    party.addBuff(wall(10, 0, 100.0f, 100.0f, 2));
    party.updateBuff(0.0f);
    party.removeInvalidBuff();
    EXPECT_TRUE(walls(party).empty());
    EXPECT_EQ(walls(party, 2).size(), 1u);
}

TEST_F(PartyEffectTest, SavedEffectMatchesItsFixture)
{
    Battle::PartyEffect party;
    party.addBuff(wall(800, 2, 500.0f));
    party.addBuff(wall(-5, 0, 40.5f, 25.0f));
    engine::Dictionary* expected = battletest::plistFixture("sv_party_effect.plist");
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(battletest::canonical(party.createSaveData()), battletest::canonical(expected));

    engine::Dictionary* pack = engine::Dictionary::create();
    pack->setObject(engine::String::create("1"), "force");
    // The list is written into a dictionary that already has a force, the same shape as one entry
    // of the party's saved pack list.
    party.addBuffToSaveData(pack);
    EXPECT_EQ(battletest::canonical(pack->objectForKey("buff_effects")),
              battletest::canonical(expected->objectForKey("buff_effects")));
    party.addBuffToSaveData(nullptr);
    // An empty effect writes an empty list; the key is not left out.
    EXPECT_EQ(battletest::canonical(Battle::PartyEffect().createSaveData()), "{buff_effects=[],}");
}

TEST_F(PartyEffectTest, SaveRestoreAndSetUpGiveTheSameEffect)
{
    Battle::PartyEffect party;
    party.addBuff(wall(800, 2, 500.25f));
    party.addBuff(wall(-5, 0, 40.5f, 25.0f));
    party.addBuff(wall(30, 1, 0.0f, 60.0f, 3));
    SaveData* save = SaveData::create("sv_battle_party_data.plist");
    save->setData(party.createSaveData());
    engine::Dictionary* read = battletest::throughSaveFile(save);
    ASSERT_NE(read, nullptr);

    Battle::PartyEffect resumed;
    // Id 5 does not occur in the save, so no restored buff could replace this one by id and sign.
    // It can disappear only if set-up clears the old list.
    resumed.addBuff(wall(1, 1, 1.0f, 1.0f, 5));
    resumed.setup(read);
    EXPECT_EQ(walls(resumed), walls(party));
    EXPECT_EQ(walls(resumed, 3), walls(party, 3));
    EXPECT_TRUE(resumed.getContainsedBuff(5).empty()) << "set-up replaces what was held";
    // The list keeps its order, so the front is the wall of 800 with its 100 percent. The other
    // percentages are compared through the saved text below.
    EXPECT_EQ(resumed.getContainsedBuff(6).front()->getPercentage(), 100.0f);
    EXPECT_EQ(battletest::canonical(resumed.createSaveData()), battletest::canonical(party.createSaveData()));
}

TEST_F(PartyEffectTest, SetUpSkipsWhatNamesNoBuff)
{
    engine::Dictionary* saved = battletest::plistFixture("sv_party_effect.plist");
    ASSERT_NE(saved, nullptr);
    auto* list = static_cast<engine::Array*>(saved->objectForKey("buff_effects"));
    engine::Dictionary* unknown = engine::Dictionary::create();
    unknown->setObject(engine::String::create("9"), "type");
    // Placed in front of the real walls, so a set-up that gave up at the first unknown type would
    // lose both of them.
    list->insertObject(unknown, 0);
    list->addObject(engine::String::create("not a dictionary"));

    Battle::PartyEffect party;
    party.setup(saved);
    EXPECT_EQ(walls(party), (std::vector<Wall>{{800, 2, 500.0f, true}, {-5, 0, 40.5f, true}}));

    party.setup(nullptr);
    EXPECT_EQ(walls(party).size(), 2u) << "nothing given, nothing changed";
    engine::Dictionary* wrong = engine::Dictionary::create();
    // Unlike null, a dictionary whose list has the wrong type counts as a set-up with no buffs and
    // empties the effect.
    wrong->setObject(engine::String::create("x"), "buff_effects");
    party.setup(wrong);
    EXPECT_FALSE(party.hasBuff());
}

} // namespace
