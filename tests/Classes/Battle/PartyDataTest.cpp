/*
 * Checks that the buffs held by both sides of a battle survive saving and resuming, and that they
 * run down over time. Tests put walls into a PartyData through referPackByForce and addBuff, then
 * look at the result from two directions: wallsOf reads the buffs in memory, and savedText reads
 * the dictionary the party would write. The resume tests follow the order save, restoredLoadData,
 * setup, because setup takes what the restore step returns. Expected saved forms come from a plist
 * fixture shared by two of the tests.
 */
#include "Battle/PartyData.h"

#include "BattleRecordFixture.h"
#include "Core/Save/SaveData.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Battle::PartyData;

class PartyDataTest : public battletest::BattleRecordTest {
protected:
    static BattleBuffEffect* wall(int value, int turn, float wait, float percentage = 100.0f)
    {
        return battletest::buffEffect(StatusEffect::Buff::WALL, value, turn, wait, percentage);
    }
    // The walls of a side as value, turn and wait.
    static std::vector<battletest::Held> wallsOf(PartyData& party, int force)
    {
        // The type ID leads each entry and the percentage ends it, so {6, 800, 2, 500.0f, 100.0f}
        // is type 6, value 800, two turns, a wait of 500 and 100 percent.
        std::vector<battletest::Held> out;
        for (BattleBuffEffect* buff :
             party.referPackByForce(force).effect.getContainsedBuff(StatusEffect::Buff::WALL)) {
            out.push_back({buff->getType()->getID(), buff->getEffectValue(), buff->getEffectiveTurn(),
                           buff->getEffectiveWait(), buff->getPercentage()});
        }
        return out;
    }
    static std::string savedText(PartyData& party, bool fast = false)
    {
        SaveData* save = fast ? party.saveDataFast() : party.saveData();
        // A missing save becomes the text "null", so a failed save shows up as a text difference
        // and not as a crash.
        return save ? battletest::canonical(save->getDataDictionary()) : "null";
    }
};

TEST_F(PartyDataTest, APartyHasOnePackPerSideAndFallsBackToTheUnits)
{
    PartyData party;
    EXPECT_EQ(party.referPackByForce(1).force, PartyData::FORCE_UNITS);
    EXPECT_EQ(party.referPackByForce(2).force, PartyData::FORCE_ENEMIES);
    for (int unknown : {7, 0, -1}) {
        // Compares addresses: an unknown force must give the units' own pack, since a buff added
        // to an equal copy would be lost.
        EXPECT_EQ(&party.referPackByForce(unknown), &party.referPackByForce(1)) << unknown;
    }
    EXPECT_FALSE(party.referPackByForce(1).effect.hasBuff());
    // A party without buffs still writes both packs, each with an empty list, and stores the force
    // as a string.
    EXPECT_EQ(savedText(party), "{pack=[{effect={buff_effects=[],},force=s:\"1\",},"
                                "{effect={buff_effects=[],},force=s:\"2\",},],}");
}

TEST_F(PartyDataTest, TheSavedDictionaryMatchesItsFixture)
{
    PartyData party;
    party.referPackByForce(1).effect.addBuff(wall(800, 2, 500.0f));
    party.referPackByForce(2).effect.addBuff(wall(-5, 0, 40.5f, 25.0f));
    SaveData* save = party.saveData();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->getFileName(), "sv_battle_party_data.plist");
    engine::Dictionary* expected = battletest::plistFixture("sv_battle_party_data.plist");
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(battletest::canonical(save->getDataDictionary()), battletest::canonical(expected));
    EXPECT_EQ(savedText(party, true), savedText(party)) << "the quick save is the full save";
}

TEST_F(PartyDataTest, SavedWallsComeBackOnTheirSides)
{
    PartyData party;
    // The fraction in 500.25 would expose a wait that is cut to a whole number on its way through
    // the file.
    party.referPackByForce(1).effect.addBuff(wall(800, 2, 500.25f));
    party.referPackByForce(2).effect.addBuff(wall(-5, 0, 40.5f, 25.0f));
    // Shares side 2 with the wall of -5. Opposite signs do not replace each other, so two walls
    // have to come back here.
    party.referPackByForce(2).effect.addBuff(wall(30, 1, 0.0f, 60.0f));
    for (bool fast : {false, true}) {
        engine::Dictionary* read = battletest::throughSaveFile(fast ? party.saveDataFast() : party.saveData());
        ASSERT_NE(read, nullptr);
        engine::Dictionary* setup = fast ? party.restoredLoadDataFast(read, nullptr) : party.restoredLoadData(read);
        EXPECT_EQ(setup, read) << "the saved form is the set-up form";

        PartyData resumed;
        // The resumed party starts with a wall that is not in the save, and it must be gone after
        // set-up.
        resumed.referPackByForce(1).effect.addBuff(wall(1, 1, 1.0f));
        resumed.setup(setup);
        EXPECT_EQ(wallsOf(resumed, 1), wallsOf(party, 1)) << fast;
        EXPECT_EQ(wallsOf(resumed, 2), wallsOf(party, 2)) << fast;
        EXPECT_EQ(savedText(resumed), savedText(party)) << fast;
    }
}

TEST_F(PartyDataTest, SetUpTouchesOnlyThePacksItNamesWithAnEffect)
{
    PartyData party;
    party.referPackByForce(1).effect.addBuff(wall(100, 1, 0.0f));
    party.referPackByForce(2).effect.addBuff(wall(200, 1, 0.0f));
    // Null input must change nothing; the wall of 200 checked at the end has to outlive these
    // three calls as well.
    party.setup(nullptr);
    party.setupPackList(nullptr);
    party.setupPackByForce(nullptr);

    engine::Dictionary* saved = battletest::plistFixture("sv_battle_party_data.plist");
    ASSERT_NE(saved, nullptr);
    auto* packs = static_cast<engine::Array*>(saved->objectForKey("pack"));
    // The enemies' pack loses its effect, the units' pack gets a force no pack has.
    static_cast<engine::Dictionary*>(packs->getObjectAtIndex(1))->removeObjectForKey("effect");
    // No pack has force 7, so the lookup falls back to the units: the saved wall of 800 lands
    // there and replaces the one of 100.
    static_cast<engine::Dictionary*>(packs->getObjectAtIndex(0))->setObject(engine::String::create("7"), "force");
    // An entry that is not a dictionary has to be passed over without stopping the set-up.
    packs->addObject(engine::String::create("not a pack"));
    party.setup(saved);
    EXPECT_EQ(wallsOf(party, 1), (std::vector<battletest::Held>{{6, 800, 2, 500.0f, 100.0f}}));
    EXPECT_EQ(wallsOf(party, 2), (std::vector<battletest::Held>{{6, 200, 1, 0.0f, 100.0f}})) << "left as it was";
}

TEST_F(PartyDataTest, AnUpdateRunsTheWallsDownAndDropsEndedOnes)
{
    PartyData party;
    party.referPackByForce(1).effect.addBuff(wall(500, 0, 10.0f));
    party.referPackByForce(2).effect.addBuff(wall(500, 0, 4.0f));
    // Without an amount no time is taken off, so the wait of 10 stays.
    party.update();
    EXPECT_EQ(wallsOf(party, 1), (std::vector<battletest::Held>{{6, 500, 0, 10.0f, 100.0f}}));
    // Both walls have no turns left and live by their wait alone: 10 - 4 leaves 6, while 4 - 4
    // leaves 0 and ends the second one.
    party.update(4.0f);
    EXPECT_EQ(wallsOf(party, 1), (std::vector<battletest::Held>{{6, 500, 0, 6.0f, 100.0f}}));
    EXPECT_TRUE(wallsOf(party, 2).empty()) << "its wait ran out";
    EXPECT_FALSE(party.referPackByForce(2).effect.hasBuff()) << "the ended wall is dropped, not kept invalid";
}

} // namespace
