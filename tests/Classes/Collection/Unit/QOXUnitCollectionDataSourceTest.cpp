/*
 * Feeds JSON replies to a unit collection data source and checks the list, counts and owned ids it
 * builds from them. Each test parses a text through read(), then inspects the container through
 * units(), masterIds() or unitOf(). The master records go into tables held by the shared static
 * data collection, so they outlast the reply that brought them and a later reply can build on
 * them. The source is created after the fixture's set-up and dropped before its teardown.
 */
#include "Collection/Unit/QOXUnitCollectionDataSource.h"

#include "Classes/QOX/ModelFixture.h"

#include "Collection/Unit/QOXCollectionUnit.h"
#include "Core/Json/KWJSON.h"
#include "Core/MasterData/CommandMasterData.h"
#include "Core/MasterData/UnitMasterData.h"
#include "QOX/Common/QOXStaticDataCollection.h"

#include "engine/base/Array.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A fresh install: the unit table is empty until this reply fills it. Sort order 30, 10, 20, 40,
// 50 puts the units 102, 103, 101, 104, 105 in that order. 104 is withheld though the player owned
// it; 103 is a training material; 102's "MO" is left out.
constexpr const char* kReply = R"({
  "MODIFIED": "2026-12-20 09:00:00",
  "M_CARDS": [
    {"1": "101", "2": "Ember Lancer", "5": "1", "6": "0", "21": "30"},
    {"1": "102", "2": "Tide Archer", "5": "2", "6": "0", "21": "10"},
    {"1": "103", "2": "Spirit Stone", "5": "1", "6": "2", "21": "20"},
    {"1": "104", "2": "Hidden One", "5": "1", "6": "0", "21": "40"},
    {"1": "105", "2": "Gale Mage", "5": "1", "6": "0", "21": "50"}
  ],
  "M_COMMANDS": [{"1": "201", "2": "Strike"}],
  "NG_IDS": {"104": 1},
  "CARDS": [{"ID": 101, "MO": 0}, {"ID": 103, "MO": 0}, {"ID": 104, "MO": 0}, {"ID": 102}]
})";

class QOXUnitCollectionDataSourceTest : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        source = QOXUnitCollectionDataSource::create();
        ASSERT_TRUE(source);
    }
    void TearDown() override
    {
        source.reset();
        ModelFixture::TearDown();
    }

    void read(const char* text) { source->setup(KWJSON::createWithJSONString(text)); }
    std::vector<QOXCollectionUnit*> units() const
    {
        std::vector<QOXCollectionUnit*> out;
        // A container without an array gives an empty vector, the same result as an empty list.
        if (engine::Array* all = source->getUnitContainer()->getUnits()) {
            for (engine::Ref* item : *all) {
                // An item of another type becomes a null entry instead of being skipped, so size
                // and positions still match the container.
                out.push_back(dynamic_cast<QOXCollectionUnit*>(item));
            }
        }
        return out;
    }
    std::vector<int> masterIds() const
    {
        std::vector<int> ids;
        for (QOXCollectionUnit* unit : units()) {
            // The -1 marks a null entry, so a comparison with the expected ids fails instead of
            // crashing.
            ids.push_back(unit ? unit->getMaster().m_card_id : -1);
        }
        return ids;
    }
    // Null means that no listed unit has this master id, which is also the answer for a withheld
    // unit such as 104.
    QOXCollectionUnit* unitOf(int masterCardId) const
    {
        for (QOXCollectionUnit* unit : units()) {
            if (unit && unit->getMaster().m_card_id == masterCardId) {
                return unit;
            }
        }
        return nullptr;
    }

    engine::RefPtr<QOXUnitCollectionDataSource> source;
};

TEST_F(QOXUnitCollectionDataSourceTest, ListsTheWholeTableLessTheWithheldInTheMasterSortOrder)
{
    read(kReply);
    EXPECT_EQ(masterIds(), (std::vector<int>{102, 103, 101, 105}));
    for (QOXCollectionUnit* unit : units()) {
        ASSERT_NE(unit, nullptr);
    }
    // The numbering follows the order, which the index label and paging read.
    EXPECT_EQ(units()[2]->getIndex(), 2);
}

TEST_F(QOXUnitCollectionDataSourceTest, TheRepliedMastersAreSavedAndTheWithheldOneStaysInTheTable)
{
    read(kReply);
    UnitMasterData* unitTable = QOXStaticDataCollection::sharedInstance()->getUnitMaster();
    EXPECT_EQ(unitTable->getLastModified(), "2026-12-20 09:00:00");
    // Withholding affects the collection's list, not the table. A later reply that no longer names
    // 104 in its "NG_IDS" can therefore list it.
    EXPECT_NE(unitTable->getRecordByMasterId("104"), nullptr);
    EXPECT_TRUE(LocalMasterData::isExistPlist(unitTable->getDefaultPath()));
    EXPECT_NE(QOXStaticDataCollection::sharedInstance()->getCommandMaster()->getRecordByMasterId("201"), nullptr);
}

TEST_F(QOXUnitCollectionDataSourceTest, OwnedUnitsTakeTheirStatusesAndAMaterialIsAlwaysMotionLocked)
{
    read(kReply);
    struct Case {
        int masterCardId;
        bool owned;
        int picture;
        int motion;
    };
    const Case cases[] = {
        {101, true, 0, 0},
        // "MO" left out: still locked.
        {102, true, 1, 1},
        // A material: its picture follows "MO", its motion never opens.
        {103, true, 0, 1},
        {105, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.masterCardId);
        QOXCollectionUnit* unit = unitOf(c.masterCardId);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->isHas(), c.owned);
        EXPECT_EQ(unit->getPictureUsableStatus(), c.picture);
        EXPECT_EQ(unit->getMotionUsableStatus(), c.motion);
    }
    // In the reply's order; the withheld unit is nowhere.
    EXPECT_EQ(source->getHasUnitIds(),
              (std::vector<int>{unitOf(101)->getId(), unitOf(103)->getId(), unitOf(102)->getId()}));
}

TEST_F(QOXUnitCollectionDataSourceTest, OneAttributeAtATimeIsValidAndCounted)
{
    read(kReply);
    struct Case {
        int attribute;
        int owned;
        int total;
    };
    // Attribute 1 belongs to 101, 103, 104 and 105; without 104 three remain, of which 101 and 103
    // are owned. Attribute 2 has only 102, and attribute 6 has no unit.
    for (const Case& c : {Case{1, 2, 3}, Case{2, 1, 1}, Case{6, 0, 0}}) {
        SCOPED_TRACE(c.attribute);
        source->setValidForUnitsByAttribute(c.attribute, true, true);
        // Starting from -1 shows that both outputs are written even when the count is 0, as for
        // attribute 6.
        int owned = -1;
        int total = -1;
        source->setCollectionCount(owned, total);
        EXPECT_EQ(owned, c.owned);
        EXPECT_EQ(total, c.total);
    }
}

TEST_F(QOXUnitCollectionDataSourceTest, WithoutInvertTheOtherAttributesKeepTheirFlags)
{
    read(kReply);
    source->setValidForUnitsByAttribute(2, true, true);
    // With the last argument false, attribute 2 stays valid beside attribute 1: 1 + 3 units in
    // total, 1 + 2 of them owned.
    source->setValidForUnitsByAttribute(1, true, false);
    int owned = 0;
    int total = 0;
    source->setCollectionCount(owned, total);
    EXPECT_EQ(total, 4);
    EXPECT_EQ(owned, 3);
}

TEST_F(QOXUnitCollectionDataSourceTest, AReplyWithoutOwnedOrWithheldListsShowsEveryUnitUnowned)
{
    // A string and a number stand where the lists belong; both count as absent, so nothing is
    // owned or withheld.
    read(R"({"M_CARDS": [{"1": "101", "5": "1", "21": "2"}, {"1": "104", "5": "1", "21": "1"}],
             "CARDS": "not a list", "NG_IDS": 7})");
    EXPECT_EQ(masterIds(), (std::vector<int>{104, 101}));
    EXPECT_TRUE(source->getHasUnitIds().empty());
    for (QOXCollectionUnit* unit : units()) {
        EXPECT_FALSE(unit->isHas());
    }
}

TEST_F(QOXUnitCollectionDataSourceTest, ASecondReplyRebuildsTheListAndNullChangesNothing)
{
    read(kReply);
    // Without "M_CARDS" the units come from the table the first reply filled. The new "NG_IDS"
    // replaces the old one, so 104 appears and the other four go.
    read(R"({"NG_IDS": {"101": 1, "102": 1, "103": 1, "105": 1}, "CARDS": [{"ID": 104, "MO": 0}]})");
    EXPECT_EQ(masterIds(), (std::vector<int>{104}));
    // The three ids owned under the first reply are replaced, not added to.
    EXPECT_EQ(source->getHasUnitIds().size(), 1u);
    source->setup(nullptr);
    EXPECT_EQ(masterIds(), (std::vector<int>{104}));
}

} // namespace
