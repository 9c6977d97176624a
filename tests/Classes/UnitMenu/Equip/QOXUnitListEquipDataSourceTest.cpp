/*
 * Feeds edited copies of a canned list reply straight into the equip data source and checks what
 * it derives: the equipment, its wearer, the marks on the units, and the units before and after a
 * result. SetUp loads the unit and equipment tables before creating the source; read() parses a
 * reply into it and unit() looks a unit up in its container. Each test calls read() before unit()
 * or a result, since both rely on the listed units.
 */
#include "UnitMenu/Equip/QOXUnitListEquipDataSource.h"

#include "Classes/QOX/ModelFixture.h"
#include "Classes/UnitMenu/List/UnitListPageFixture.h"

#include "Core/Json/KWJSON.h"
#include "Core/MasterData/EquipmentMasterData.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// These ids exceed 2147483647, the largest 32-bit signed value, hence long long throughout.
constexpr long long kWearer = 3000000042LL;
constexpr long long kOtherLancer = 5000000106LL;
constexpr long long kArcher = 5000000101LL;

// The data source alone on the fixture set's list reply and master tables.
class QOXUnitListEquipDataSourceTest : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        QOXStaticDataCollection* masters = QOXStaticDataCollection::sharedInstance();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a missing
        // table.
        ASSERT_TRUE(masters->getUnitMaster()->updateIndividual(UnitListPageFixture::fixtureJson("ver_cdv_card.json"), false));
        ASSERT_TRUE(
            masters->getEquipmentMaster()->updateIndividual(UnitListPageFixture::fixtureJson("ver_cdv_eq.json"), false));
        source = QOXUnitListEquipDataSource::create();
        ASSERT_TRUE(source->init());
    }
    // Each pair is a member's name and its value as raw JSON, so a string value brings its own
    // quotes.
    void read(const std::vector<std::pair<std::string, std::string>>& members = {})
    {
        const std::string text =
            UnitListPageFixture::listTextWith(members, "mycardj_get_card_data_with_equip.json");
        source->setup(KWJSON::createWithJSONString(text.c_str()));
    }
    // Tests dereference the result unchecked, so the id must be in the list.
    QOXUnit* unit(long long memberCardId) const
    {
        return source->getUnitContainer()->getUnitByMemberCardId(memberCardId);
    }

    engine::RefPtr<QOXUnitListEquipDataSource> source;
};

TEST_F(QOXUnitListEquipDataSourceTest, TheWearerAndTheUnitsTheEquipmentIsMadeForAreMarked)
{
    read();
    ASSERT_NE(source->getEquipment(), nullptr);
    EXPECT_EQ(source->getEquipedUnit(), unit(kWearer));
    EXPECT_TRUE(unit(kWearer)->isEquipTarget());
    EXPECT_TRUE(unit(kOtherLancer)->isDedicatedTarget());
    EXPECT_FALSE(unit(kArcher)->isDedicatedTarget());
    EXPECT_FALSE(unit(kArcher)->isEquipTarget());
    // Status 1 goes with a wearer the equipment is made for; the archer as wearer gives 2 below.
    EXPECT_EQ(source->getEquipment()->getDedicatedStatus(), 1);

    // Worn by the archer, whom the Spear is not made for; a bow made for nobody marks nobody.
    read({{"equiped_card_id", "\"5000000101\""}});
    EXPECT_EQ(source->getEquipment()->getDedicatedStatus(), 2);
    EXPECT_TRUE(unit(kArcher)->isEquipTarget());
    // The reply carries no name: "Tide Bow" comes from the master row of m_eq_id 4003.
    read({{"equipment", "{\"t_member_eq_id\": \"7000000003\", \"m_eq_id\": \"4003\", \"level\": \"2\"}"}});
    EXPECT_FALSE(unit(kOtherLancer)->isDedicatedTarget());
    EXPECT_EQ(source->getEquipment()->getMaster().name, "Tide Bow");
}

// Only digits name the wearer; anything else, or a wearer the list lacks, is no wearer. A reply
// without an equipment object leaves none.
TEST_F(QOXUnitListEquipDataSourceTest, AWearerIdOfOtherTextOrNoEquipmentLeavesThemOut)
{
    // Reading "30000x0042" up to the letter would give 30000, and dropping the minus sign of the
    // third would find the real wearer.
    for (const char* id : {"\"30000x0042\"", "\"\"", "\"-3000000042\"", "\"5999999999\""}) {
        SCOPED_TRACE(id);
        read({{"equiped_card_id", id}});
        EXPECT_EQ(source->getEquipedUnit(), nullptr);
        EXPECT_FALSE(unit(kWearer)->isEquipTarget());
    }
    read({{"equipment", "\"none\""}});
    EXPECT_EQ(source->getEquipment(), nullptr);
    EXPECT_FALSE(unit(kOtherLancer)->isDedicatedTarget());
    // An equipment the table lacks keeps what the server sent.
    read({{"equipment", "{\"t_member_eq_id\": \"7000000099\", \"m_eq_id\": \"9999\", \"atk\": \"7\"}"}});
    ASSERT_NE(source->getEquipment(), nullptr);
    // The string "7" is read as a number and stays, as no master row replaces it; the name stays
    // empty.
    EXPECT_EQ(source->getEquipment()->getParameter().atk, 7);
    EXPECT_EQ(source->getEquipment()->getMaster().name, "");
}

TEST_F(QOXUnitListEquipDataSourceTest, AResultNamesTheUnitAfterAndTheListedUnitBefore)
{
    read();
    source->setupInResultData(nullptr);
    EXPECT_EQ(source->getAfterUnit(), nullptr);
    EXPECT_EQ(source->getShowResult(), 0);

    struct Case {
        const char* reply;
        int showResult;
        bool after;
        long long before; // 0 for none
    };
    // The id under "1" is looked up in the list: 5999999999 is not there, so the second case has
    // an after unit but no before unit. show_result counts as 1 whether sent as number or string.
    const std::vector<Case> cases = {
        {R"({"show_result": 1, "after": {"1": "5000000101", "2": "10012", "4": "18"}})", 1, true, kArcher},
        {R"({"show_result": "1", "after": {"1": "5999999999", "2": "10012"}})", 1, true, 0},
        {R"({"show_result": 0, "after": "none"})", 0, false, 0},
        {R"({})", 0, false, 0},
    };
    // One source takes all replies in turn, so the third case also proves that the second's after
    // unit is cleared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        source->setupInResultData(KWJSON::createWithJSONString(c.reply));
        EXPECT_EQ(source->getShowResult(), c.showResult);
        EXPECT_EQ(source->isNeedToShowResult(), c.showResult == 1);
        EXPECT_EQ(source->getAfterUnit() != nullptr, c.after);
        if (c.after) {
            EXPECT_TRUE(source->getAfterUnit()->isHas());
            EXPECT_EQ(source->getAfterUnit()->getMaster().name, "Tide Archer");
        }
        // Pointers are compared: the before unit is the listed object itself.
        EXPECT_EQ(source->getBeforeUnit(), c.before != 0 ? unit(c.before) : nullptr);
    }
}

} // namespace
