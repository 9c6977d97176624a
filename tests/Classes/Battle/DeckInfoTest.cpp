/*
 * Checks that a deck's command selection survives the trip to its own property list file and back,
 * and that a missing, malformed or unwritable file ends in a defined state. Each test first
 * arranges the file in the fixture's folder, or leaves it out, and then takes a DeckInfo through
 * load, reset, update and save. What was stored is read back by a second DeckInfo with the same
 * number, so the comparison rests on the file and not on what the first object still holds in
 * memory.
 */
#include "Battle/DeckInfo.h"

#include "Battle/PartyStatus/CommandSelectInfo.h"
#include "BattleRecordFixture.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Value;
using engine::ValueMap;

class DeckInfoTest : public battletest::BattleRecordTest {
protected:
    std::string deckFile(const char* name) const { return _dir.file(name); }
    // Puts the hand-written deck file where deck `name` keeps its own.
    void placeFixture(const char* name) const
    {
        // The text comes from the fixture of deck 3 whatever `name` says, so deck 1 in the reset
        // test starts with the same selection as deck 3.
        std::string text =
            engine::FileUtils::getInstance()->getStringFromFile(battletest::battleData("sv_deck_info_03.plist"));
        // An unreadable fixture stops here, since an empty file could pass for a deck without a
        // selection. A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_FALSE(text.empty());
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(text, deckFile(name)));
    }
    static ValueMap selectionOf(const Battle::DeckInfo& deck)
    {
        // Before load there is no select info, and this gives an empty map then too. An empty
        // result therefore does not prove that load built the object; tests that care check the
        // pointer first.
        return deck.getCommandSelectInfo() ? deck.getCommandSelectInfo()->getSelectedTagMap() : ValueMap{};
    }
};

// Must match the content of sv_deck_info_03.plist: tags 1 and 3 are selected, both stored as text.
const ValueMap kFixtureSelection{{"1", Value("1002")}, {"3", Value("1004")}};

// `deckNumber` goes into the constructor and `kept` is what getDeckNumber must return. They differ
// only for the negative case, where -2 becomes 0.
struct FileCase {
    const char* name;
    int deckNumber;
    int kept;
    const char* file;
};

std::ostream& operator<<(std::ostream& out, const FileCase& c)
{
    return out << c.name;
}

class DeckInfoFileTest : public DeckInfoTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(DeckInfoFileTest, EachDeckHasItsOwnFile)
{
    const FileCase& c = GetParam();
    Battle::DeckInfo deck(c.deckNumber);
    EXPECT_EQ(deck.getDeckNumber(), c.kept);
    // Saved without a load before it, so a file has to appear even for a deck that never read a
    // selection.
    ASSERT_TRUE(deck.save());
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(deckFile(c.file)));
}

// The number is padded to at least two digits and never cut: 7 gives 07, 123 stays 123. Since -2
// is kept as 0, it shares the file of deck 0.
INSTANTIATE_TEST_SUITE_P(Files, DeckInfoFileTest,
                         ::testing::Values(FileCase{"Negative", -2, 0, "sv_deck_info_00.plist"},
                                           FileCase{"Zero", 0, 0, "sv_deck_info_00.plist"},
                                           FileCase{"OneDigit", 7, 7, "sv_deck_info_07.plist"},
                                           FileCase{"TwoDigits", 12, 12, "sv_deck_info_12.plist"},
                                           FileCase{"ThreeDigits", 123, 123, "sv_deck_info_123.plist"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeckInfoTest, AMissingFileGivesAnEmptySelection)
{
    Battle::DeckInfo deck(2);
    EXPECT_EQ(deck.getCommandSelectInfo(), nullptr) << "nothing before load";
    // Runs while the select info is still null, so reset has to cope with a deck that was never
    // loaded.
    deck.reset();
    deck.update();
    deck.load();
    ASSERT_NE(deck.getCommandSelectInfo(), nullptr);
    EXPECT_TRUE(selectionOf(deck).empty());
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(deckFile("sv_deck_info_02.plist")))
        << "loading writes nothing";
}

TEST_F(DeckInfoTest, TheSelectionIsLoadedSavedAndLoadedAgain)
{
    placeFixture("sv_deck_info_03.plist");
    Battle::DeckInfo deck(3);
    deck.load();
    EXPECT_EQ(selectionOf(deck), kFixtureSelection);

    // Deck 4 loads while the file of deck 3 is in place; a path shared between decks would show as
    // a filled selection here.
    Battle::DeckInfo other(4);
    other.load();
    other.update();
    ASSERT_TRUE(other.save());
    EXPECT_TRUE(selectionOf(other).empty()) << "another deck has its own file";

    // The file written holds the selection under the same key and text forms as the fixture.
    std::string moved = deckFile("sv_deck_info_03.plist");
    // With the placed fixture gone, the file compared below can only come from the save that
    // follows.
    ASSERT_TRUE(engine::FileUtils::getInstance()->removeFile(moved));
    deck.update();
    ASSERT_TRUE(deck.save());
    engine::Dictionary* written = engine::PropertyList::readDictionaryFromFile(moved);
    engine::Dictionary* expected = battletest::plistFixture("sv_deck_info_03.plist");
    ASSERT_NE(written, nullptr);
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(battletest::canonical(written), battletest::canonical(expected));

    Battle::DeckInfo resumed(3);
    resumed.load();
    EXPECT_EQ(selectionOf(resumed), kFixtureSelection);
}

TEST_F(DeckInfoTest, AResetSelectionIsSavedEmpty)
{
    placeFixture("sv_deck_info_01.plist");
    Battle::DeckInfo deck(1);
    deck.load();
    deck.reset();
    EXPECT_TRUE(selectionOf(deck).empty());
    // Reads the file while the first deck is already reset but not yet saved, so the old selection
    // must still be found.
    Battle::DeckInfo unsaved(1);
    unsaved.load();
    EXPECT_EQ(selectionOf(unsaved), kFixtureSelection) << "a reset alone does not touch the file";

    deck.update();
    ASSERT_TRUE(deck.save());
    Battle::DeckInfo resumed(1);
    resumed.load();
    // Tells a stored empty selection from a load that built nothing, which selectionOf would also
    // report as empty.
    ASSERT_NE(resumed.getCommandSelectInfo(), nullptr);
    EXPECT_TRUE(selectionOf(resumed).empty());
}

TEST_F(DeckInfoTest, ADamagedFileIsLoggedAndLeavesTheSelectionEmpty)
{
    // The text breaks off inside a key, so the parser fails before there is a dictionary to look
    // into.
    ASSERT_TRUE(
        engine::FileUtils::getInstance()->writeStringToFile("<plist><dict><key>", deckFile("sv_deck_info_05.plist")));
    testsupport::LogCapture log;
    Battle::DeckInfo deck(5);
    deck.load();
    ASSERT_NE(deck.getCommandSelectInfo(), nullptr);
    EXPECT_TRUE(selectionOf(deck).empty());
    EXPECT_TRUE(log.contains("deck 5")) << "the damage is reported";
}

TEST_F(DeckInfoTest, AFailedWriteKeepsTheOldFile)
{
    placeFixture("sv_deck_info_03.plist");
    Battle::DeckInfo deck(3);
    deck.load();
    // Emptying the selection makes memory and file differ. If the failed save had cut or replaced
    // the file, `resumed` would not find the fixture's selection.
    deck.reset();
    deck.update();
    testsupport::LogCapture log;
    engine::FileUtils::getInstance()->setWriteFaultAfter(1);
    EXPECT_FALSE(deck.save());
    EXPECT_TRUE(log.contains("deck 3"));
    Battle::DeckInfo resumed(3);
    resumed.load();
    EXPECT_EQ(selectionOf(resumed), kFixtureSelection);
}

TEST_F(DeckInfoTest, ASelectionThatIsNotAMapReadsAsEmpty)
{
    // Unlike the damaged file, this one parses; only the type under the key is wrong, text where a
    // map is expected.
    ASSERT_TRUE(engine::PropertyList::writeToFile(ValueMap{{"command_selection", Value("1002")}},
                                                  deckFile("sv_deck_info_06.plist")));
    Battle::DeckInfo deck(6);
    deck.load();
    ASSERT_NE(deck.getCommandSelectInfo(), nullptr);
    EXPECT_TRUE(selectionOf(deck).empty());
}

} // namespace
