/*
 * Feeds JSON text to the data source of a party-building list and checks the party it reads, how
 * it notices changes, and how it goes back to or replaces the stored party. read() joins a test's
 * own keys with a fixed list of four units, and party() turns the current selection into a map
 * from slot to unit id. The source keeps the stored party as a reference apart from the selection
 * numbers on the units; isChangedDeckSets() compares the two. revertToBeforeOfDeckSets() copies
 * the reference back onto the units, while updateDeckSetsOfBeforeChange() makes the current
 * selection the new reference.
 */
#include "UnitMenu/DeckAll/QOXUnitListDeckAllDataSource.h"

#include "Classes/QOX/ModelFixture.h"

#include "Core/Json/KWJSON.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitContainerSelector.h"

#include "engine/base/Array.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Four owned units, all marked as party members by the server; party sets name units of the list
// by text and by number, one unit the list lacks, and keys that are no slot.
constexpr const char* kUnits = R"(
  "multi_selection": 5,
  "cards": [
    {"t_member_card_id": "9000000001", "m_card_id": 101, "in_deck": "1"},
    {"t_member_card_id": "9000000002", "m_card_id": 102, "in_deck": "2"},
    {"t_member_card_id": "9000000003", "m_card_id": 101, "in_deck": "1"},
    {"t_member_card_id": "9000000004", "m_card_id": 102}
  ])";

// These ids are larger than a 32-bit integer can hold, so they must stay long long all the way. kA
// and kC share master 101, kB and kD share 102.
constexpr long long kA = 9000000001LL;
constexpr long long kB = 9000000002LL;
constexpr long long kC = 9000000003LL;
constexpr long long kD = 9000000004LL;

class QOXUnitListDeckAllDataSourceTest : public ModelFixture {
public:
    void SetUp() override
    {
        ModelFixture::SetUp();
        installMasters();
        source = QOXUnitListDeckAllDataSource::create();
        ASSERT_TRUE(source);
    }
    void TearDown() override
    {
        // Released before the base fixture tears down, so that the source does not outlive what
        // that fixture set up.
        source.reset();
        ModelFixture::TearDown();
    }

    void read(const std::string& members)
    {
        // The comma is added only when there are members, since a leading comma would make the
        // JSON invalid: "" gives "{" followed directly by the unit list.
        const std::string text = "{" + members + (members.empty() ? "" : ",") + kUnits + "}";
        source->setup(KWJSON::createWithJSONString(text.c_str()));
    }
    QOXUnit* unit(long long memberCardId) const
    {
        return source->getUnitContainer()->getUnitByMemberCardId(memberCardId);
    }
    // Slot -> member card id of the units selected now.
    std::map<int, long long> party() const
    {
        // Keyed by slot, so two units holding the same number would collapse into one entry.
        std::map<int, long long> slots;
        for (QOXUnit* selected : source->getUnitSelector()->getSelectedAtList()) {
            slots[selected->getSelectionNumber()] = selected->getParameter().t_member_card_id;
        }
        return slots;
    }

    engine::RefPtr<QOXUnitListDeckAllDataSource> source;
};

TEST_F(QOXUnitListDeckAllDataSourceTest, ThePartyKeysAndTheirDefaults)
{
    // Numbers arrive both bare and as text here, and both forms have to be read as numbers.
    read(R"("deck_no": 3, "max_cost": "45", "deck_set_url": "mycardj/setOther", "url_recommend": "mycardj/rec/",
            "recommend_open": 1)");
    EXPECT_EQ(source->getDeckNumber(), 3);
    EXPECT_EQ(source->getMaxCost(), 45);
    EXPECT_EQ(source->getDeckSetUrl(), "mycardj/setOther");
    EXPECT_EQ(source->getRecommendUrl(), "mycardj/rec/");
    EXPECT_TRUE(source->isOpendRecommend());
    EXPECT_EQ(source->getMultiSelectionCount(), 5);

    // A new source that has read nothing reports 0 and an empty address; the defaults 1 and
    // "mycardj/setAll" appear once a reply without those keys is read.
    source = QOXUnitListDeckAllDataSource::create();
    EXPECT_EQ(source->getDeckNumber(), 0);
    EXPECT_EQ(source->getDeckSetUrl(), "");
    read("");
    EXPECT_EQ(source->getDeckNumber(), 1);
    EXPECT_EQ(source->getMaxCost(), 0);
    EXPECT_EQ(source->getDeckSetUrl(), "mycardj/setAll");
    EXPECT_EQ(source->getRecommendUrl(), "mycardj/getRecommendCardsToDeck/");
    EXPECT_FALSE(source->isOpendRecommend());
    EXPECT_TRUE(source->getDeckSetsOfBeforeChange().empty());
    EXPECT_FALSE(source->isChangedDeckSets());
}

TEST_F(QOXUnitListDeckAllDataSourceTest, TheStoredPartyTakesItsSlotsAndLeavesOutWhatIsNoUnitOrNoSlot)
{
    read(R"("deck_sets": {"1": "9000000001", "3": 9000000002, "2": "777", "x": "9000000003", "0": "9000000003",
                          "4": "not an id", "5": "9000000001", "-2": "9000000004"})");
    // Slot 1 is named by text and slot 3 by number. Id 777 is no unit of the list, "x", "0" and
    // "-2" are no slots, "not an id" is no number, and slot 5 repeats kA, which keeps slot 1.
    const std::map<int, long long> expected = {{1, kA}, {3, kB}};
    EXPECT_EQ(source->getDeckSetsOfBeforeChange(), expected);
    EXPECT_EQ(party(), expected);
    EXPECT_EQ(unit(kC)->getSelectionNumber(), 0);
    EXPECT_EQ(unit(kD)->getSelectionNumber(), 0);
    // Membership shows through the slots alone.
    for (long long id : {kA, kB, kC, kD}) {
        // kA, kB and kC carry an in_deck value in the JSON, yet the status reads 0 for them as
        // well.
        EXPECT_EQ(unit(id)->getInDeckStatus(), 0) << id;
    }
    EXPECT_FALSE(source->isChangedDeckSets());
}

TEST_F(QOXUnitListDeckAllDataSourceTest, ChangesAgainstTheStoredPartyRevertAndUpdate)
{
    // An edit runs twice per case, once before a revert and once before an update, so it must not
    // depend on what an earlier run left behind.
    struct Case {
        const char* name;
        std::function<void(QOXUnitListDeckAllDataSourceTest&)> edit;
        bool changed;
    };
    // The comparison looks at where the units end up, not at whether they were touched: swapping
    // and swapping back counts as unchanged.
    const std::vector<Case> cases = {
        {"nothing", [](auto&) {}, false},
        {"slots swapped",
         [](auto& t) {
             t.unit(kA)->setSelectionNumber(2);
             t.unit(kB)->setSelectionNumber(1);
         },
         true},
        {"swapped and back",
         [](auto& t) {
             t.unit(kA)->setSelectionNumber(2);
             t.unit(kB)->setSelectionNumber(1);
             t.unit(kA)->setSelectionNumber(1);
             t.unit(kB)->setSelectionNumber(2);
         },
         false},
        {"one emptied", [](auto& t) { t.unit(kB)->resetSelectionNumber(); }, true},
        {"one added", [](auto& t) { t.unit(kD)->setSelectionNumber(3); }, true},
        {"one replaced",
         [](auto& t) {
             t.unit(kB)->resetSelectionNumber();
             t.unit(kD)->setSelectionNumber(2);
         },
         true},
        {"moved to a free slot", [](auto& t) { t.unit(kB)->setSelectionNumber(4); }, true},
    };
    const std::map<int, long long> stored = {{1, kA}, {2, kB}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        read(R"("deck_sets": {"1": "9000000001", "2": "9000000002"})");
        c.edit(*this);
        EXPECT_EQ(source->isChangedDeckSets(), c.changed);
        // Taken before the revert wipes it; the second half compares the new reference with it
        // after repeating the same edit.
        const std::map<int, long long> edited = party();

        source->revertToBeforeOfDeckSets();
        EXPECT_EQ(party(), stored);
        EXPECT_FALSE(source->isChangedDeckSets());

        // The edit saved becomes the reference.
        read(R"("deck_sets": {"1": "9000000001", "2": "9000000002"})");
        c.edit(*this);
        source->updateDeckSetsOfBeforeChange();
        EXPECT_EQ(source->getDeckSetsOfBeforeChange(), edited);
        EXPECT_FALSE(source->isChangedDeckSets());
    }
}

TEST_F(QOXUnitListDeckAllDataSourceTest, RevertSkipsStoredUnitsTheListNoLongerHolds)
{
    read(R"("deck_sets": {"1": "9000000001", "2": "9000000002"})");
    // An unsaved addition, which the revert has to clear again.
    unit(kD)->setSelectionNumber(5);
    // The list has lost the unit of slot 2 since.
    source->getUnitContainer()->getUnits()->removeObject(unit(kB));
    source->revertToBeforeOfDeckSets();
    EXPECT_EQ(party(), (std::map<int, long long>{{1, kA}}));
    // Still changed after the revert, because the reference keeps kB in slot 2 while the selection
    // can fill only slot 1.
    EXPECT_TRUE(source->isChangedDeckSets());
}

} // namespace
