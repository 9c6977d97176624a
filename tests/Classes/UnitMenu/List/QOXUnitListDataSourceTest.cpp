/*
 * Feeds JSON list replies to a QOXUnitListDataSource and checks the units, material counts and
 * selection state that come out. A test gets its own source from the fixture, fills it through
 * read(), then queries it directly or applies preselections and reads the resulting numbers back.
 * Several tests share kReply, so its card order, held counts and selection limit are part of their
 * expected values. The last test needs no source state, as it calls a static converter.
 */
#include "UnitMenu/List/QOXUnitListDataSource.h"

#include "Classes/QOX/ModelFixture.h"

#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitContainerSelector.h"
#include "QOX/Unit/QOXUnitMate.h"
#include "QOX/Unit/QOXUnitMateContainer.h"

#include "engine/base/Array.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Three owned units as the list request returns them: a locked party member whose id needs 64
// bits, written with names and JSON numbers; a plain unit with numbered keys; a unit whose master
// the tables lack.
constexpr const char* kReply = R"({
  "back_url": "/mycard/evolution",
  "card_num": 3, "card_max": "120", "multi_selection": 2,
  "cards": [
    {"t_member_card_id": "9000000001", "m_card_id": 101, "lv": 12, "lock_flg": "1", "in_deck": "1"},
    {"1": "5000000002", "2": "102", "4": "10", "16": "0"},
    {"1": "5000000003", "2": "777", "4": "1"}
  ],
  "evo_mate_num": {"501": 3, "502": "2"},
  "common_evo_ids": [501, "502", "x", 1.5],
  "mix_mate_num": {"501": "2", "502": "1"},
  "common_mix_ids": [501, 502]
})";

class QOXUnitListDataSourceTest : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        // Masters must be in place before a reply is read: the cards carry only ids such as 101,
        // and names like "Flame Knight" come from the master.
        installMasters();
        source = QOXUnitListDataSource::create();
        // A fatal failure here makes gtest skip the test body, so the tests can dereference source
        // unchecked.
        ASSERT_TRUE(source);
    }
    void TearDown() override
    {
        // Released before the base fixture is torn down, the reverse of the order in SetUp.
        source.reset();
        ModelFixture::TearDown();
    }

    // May be called repeatedly on one source; a later reply is then applied over the state left by
    // the earlier one.
    void read(const std::string& text) { source->setup(KWJSON::createWithJSONString(text.c_str())); }
    // The cast is unchecked and the index must be below the container's count, which is why the
    // first test asserts the count before using it.
    QOXUnit* unitAt(std::size_t index) const
    {
        return static_cast<QOXUnit*>(source->getUnitContainer()->getUnits()->getObjectAtIndex(index));
    }
    // Lists the numbers in container order, not in the order of selection; 0 stands for a unit
    // that is not selected.
    std::vector<int> selectionNumbers() const
    {
        std::vector<int> numbers;
        for (engine::Ref* object : *source->getUnitContainer()->getUnits()) {
            numbers.push_back(static_cast<QOXUnit*>(object)->getSelectionNumber());
        }
        return numbers;
    }

    engine::RefPtr<QOXUnitListDataSource> source;
};

TEST_F(QOXUnitListDataSourceTest, AReplyBecomesOwnedUnitsWithMastersCountsAndMaterials)
{
    read(kReply);
    EXPECT_EQ(source->getBackUrl(), "/mycard/evolution");
    EXPECT_EQ(source->getHasCount(), 3);
    // card_max is sent as the text "120" while card_num is a JSON number; both forms must end up
    // as integers.
    EXPECT_EQ(source->getAllCount(), 120);
    EXPECT_EQ(source->getMultiSelectionCount(), 2);
    EXPECT_TRUE(source->canMultiSelection());

    ASSERT_EQ(source->getUnitContainer()->getUnits()->count(), 3u);
    QOXUnit* leader = unitAt(0);
    EXPECT_EQ(leader->getParameter().t_member_card_id, 9000000001LL);
    EXPECT_EQ(leader->getMaster().name, "Flame Knight");
    EXPECT_TRUE(leader->isLocked());
    EXPECT_EQ(leader->getInDeckStatus(), 1);
    EXPECT_TRUE(leader->isHas());
    EXPECT_TRUE(leader->isValid());
    EXPECT_GT(leader->getParameter().cost, 0) << "the status is computed from the master";
    // This card sends "2": "102" instead of m_card_id, so the name shows that numbered keys lead
    // to the same master lookup.
    EXPECT_EQ(unitAt(1)->getMaster().name, "Water Archer");
    EXPECT_FALSE(unitAt(1)->isLocked());
    EXPECT_EQ(unitAt(2)->getMaster().name, "") << "a unit without a master keeps what was sent";
    EXPECT_TRUE(unitAt(2)->isHas());

    EXPECT_EQ(source->getEvoMateNum(501), 3);
    EXPECT_EQ(source->getEvoMateNum(502), 2);
    // 503 is absent from evo_mate_num, and an unknown id counts as zero held.
    EXPECT_EQ(source->getEvoMateNum(503), 0);
    // From [501, "502", "x", 1.5] the number and the numeric text are kept in order, while "x" and
    // 1.5 are dropped and logged.
    EXPECT_EQ(source->getCommonEvoMates(), (std::vector<int>{501, 502}));
    EXPECT_TRUE(source->isCommonEvoMate(502));
    EXPECT_FALSE(source->isCommonEvoMate(101));
    EXPECT_TRUE(logged("is not an id"));

    QOXUnitMateContainer* mates = source->getMixMateContainer();
    ASSERT_NE(mates->getMateByMCardID(501), nullptr);
    EXPECT_EQ(mates->getMateByMCardID(501)->getNumOfPossession(), 2);
    EXPECT_EQ(mates->getMateByMCardID(502)->getNumOfPossession(), 1);
}

TEST_F(QOXUnitListDataSourceTest, MissingKeysGiveTheDefaults)
{
    read(R"({"cards": []})");
    EXPECT_EQ(source->getBackUrl(), "/mycard/menu");
    EXPECT_EQ(source->getHasCount(), 0);
    EXPECT_FALSE(source->canMultiSelection());
    EXPECT_FALSE(source->isNextSelectable());
    EXPECT_EQ(source->getEvoMateNum(501), 0);
    // No common_evo_ids was sent, so even an unlisted id is accepted. With the list present, as in
    // kReply, an id outside it such as 101 is refused.
    EXPECT_TRUE(source->isCommonEvoMate(12345));
    EXPECT_TRUE(source->getUnitSelector()->getSelectableSameUnit());
    engine::Array* mates = source->getMixMateContainer()->getMates();
    // Either no array or an empty one is accepted as having no materials.
    EXPECT_TRUE(mates == nullptr || mates->count() == 0u);
}

TEST_F(QOXUnitListDataSourceTest, ANullReplyChangesNothing)
{
    read(kReply);
    source->setup(nullptr);
    EXPECT_EQ(source->getBackUrl(), "/mycard/evolution");
    EXPECT_EQ(source->getUnitContainer()->getUnits()->count(), 3u);
}

TEST_F(QOXUnitListDataSourceTest, OnlyExactlyOneAllowsSelectingTheSameUnitTwice)
{
    // A null value leaves the key out of the reply altogether; "\"1\"" sends the one as JSON text
    // rather than as a number.
    const struct {
        const char* value;
        bool allowed;
    } cases[] = {{nullptr, true}, {"1", true}, {"0", false}, {"2", false}, {"\"1\"", true}};
    for (const auto& c : cases) {
        std::string text = R"({"cards": [])";
        if (c.value) {
            text += std::string(R"(, "selectable_same_unit": )") + c.value;
        }
        // The object is left open until here so that the optional key can be appended first.
        read(text + "}");
        EXPECT_EQ(source->getUnitSelector()->getSelectableSameUnit(), c.allowed) << (c.value ? c.value : "missing");
    }
}

TEST_F(QOXUnitListDataSourceTest, PreselectionsToggleInOrderAndCountTowardsTheLimit)
{
    read(kReply);
    source->setupPreSelections({5000000003LL, 9000000001LL, 42LL});
    // 5000000003 is toggled first and gets 1, 9000000001 gets 2, and 42 matches no unit and uses
    // up no number. In container order that reads 2, 0, 1.
    EXPECT_EQ(selectionNumbers(), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(source->getSelectionNum(), 2);
    // Both places allowed by multi_selection 2 are taken.
    EXPECT_FALSE(source->isNextSelectable());

    // A unit already selected is unselected and the numbers close up.
    source->setupPreSelections({5000000003LL});
    // Removing number 1 moves the leader from 2 to 1, which frees one of the two places.
    EXPECT_EQ(selectionNumbers(), (std::vector<int>{1, 0, 0}));
    EXPECT_TRUE(source->isNextSelectable());
}

TEST_F(QOXUnitListDataSourceTest, MaterialPreselectionsStopAtWhatThePlayerHolds)
{
    read(kReply);
    // The reply holds two of 501 and one of 502, so the third 501 and the second 502 have no
    // effect, nor does the unknown 999.
    source->setupPreSelectionsOfMixMate({501, 501, 501, 502, 502, 999});
    QOXUnitMateContainer* mates = source->getMixMateContainer();
    EXPECT_EQ(mates->getMateByMCardID(501)->getNumOfSelection(), 2);
    EXPECT_EQ(mates->getMateByMCardID(502)->getNumOfSelection(), 1);
    // 2 + 1 gives 3, above the multi_selection of 2: this path is bounded by the held amounts, not
    // by that limit.
    EXPECT_EQ(source->getSelectionNum(), 3);
}

TEST_F(QOXUnitListDataSourceTest, UnitParamsAreTextsWithEscapesDecoded)
{
    // The raw string passes the backslash escape through to the JSON parser, and the decoded
    // character is expected as its three UTF-8 bytes.
    engine::Array* params = QOXUnitListDataSource::getUnitParams(KWJSON::createWithJSONString(R"([{"name": "\u708e", "lv": 7}, "odd"])"));
    ASSERT_EQ(params->count(), 2u);
    auto* first = static_cast<engine::Dictionary*>(params->getObjectAtIndex(0));
    EXPECT_EQ(DataConverter::toString(first->objectForKey("name"), ""), "\xe7\x82\x8e");
    EXPECT_EQ(DataConverter::toString(first->objectForKey("lv"), ""), "7");
    // An entry that is not an object still yields an empty dictionary, so later entries keep their
    // index.
    EXPECT_EQ(static_cast<engine::Dictionary*>(params->getObjectAtIndex(1))->count(), 0u);
    // Null input gives an empty array rather than a null pointer, so callers can count or loop
    // over it directly.
    EXPECT_EQ(QOXUnitListDataSource::getUnitParams(nullptr)->count(), 0u);

    // A unit's worn equipment comes as an object of slots, each an object of texts.
    params = QOXUnitListDataSource::getUnitParams(KWJSON::createWithJSONString(
        R"([{"1": "42", "equipments": {"2": {"m_eq_id": "4101", "level": 3}}}])"));
    ASSERT_EQ(params->count(), 1u);
    auto* slots = DataConverter::toDictionaryObject(
        static_cast<engine::Dictionary*>(params->getObjectAtIndex(0))->objectForKey("equipments"));
    ASSERT_NE(slots, nullptr);
    auto* armour = DataConverter::toDictionaryObject(slots->objectForKey("2"));
    ASSERT_NE(armour, nullptr);
    EXPECT_EQ(DataConverter::toString(armour->objectForKey("m_eq_id"), ""), "4101");
    // The level was sent as the number 3 two objects down, and it still reads back as text.
    EXPECT_EQ(DataConverter::toString(armour->objectForKey("level"), ""), "3");
}

} // namespace
