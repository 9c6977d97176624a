/*
 * Feeds built page replies into one data source and checks what comes out of it: the owned
 * equipment, the unit, the per-slot maps of worn ("before") and picked ("after") pieces, the
 * neighbour links, the extensions and the sort and filter conditions. A reply passes through
 * setup(), which fills the container and then resolves the card's worn ids against it. Picks then
 * change the after map until they are applied or reset. Equipped status ties the steps together: 1
 * marks a piece this unit wears, 3 a picked one and 0 the rest. Master tables and server address
 * must be in place before the first reply.
 */
#include "EquipMenu/SetList/QOXEquipmentSetListDataSource.h"

#include "Classes/EquipMenu/SetList/EquipmentSetPageRecords.h"
#include "Classes/QOX/ModelFixture.h"
#include "Classes/UnitMenu/List/UnitListPageFixture.h"

#include "Connection/ServerSettings.h"
#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "Core/MasterData/EquipmentMasterData.h"
#include "Core/MasterData/UnitMasterData.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Equipment/QOXEquipmentContainer.h"
#include "QOX/Unit/QOXUnit.h"
#include "support/LogCapture.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace equipmentsetpages;
using testsupport::LogCapture;

// The model alone on built replies and the fixture set's master tables.
class QOXEquipmentSetListDataSourceTest : public ModelFixture {
protected:
    // A failed ASSERT here ends the set-up and keeps the test body from running, so the tests can
    // use source without a null check.
    void SetUp() override
    {
        ModelFixture::SetUp();
        // Neighbour links are judged against this server. The refused-link test repeats the same
        // address in full in one of its links, so the two have to stay in step.
        ASSERT_TRUE(ServerSettings::setGameServerUrl("https://127.0.0.1:4430/api/"));
        QOXStaticDataCollection* masters = QOXStaticDataCollection::sharedInstance();
        // Names, stat lines and the dedicated mark come from these tables, so both are loaded
        // before a reply is read.
        ASSERT_TRUE(masters->getUnitMaster()->updateIndividual(UnitListPageFixture::fixtureJson("ver_cdv_card.json"), false));
        ASSERT_TRUE(
            masters->getEquipmentMaster()->updateIndividual(UnitListPageFixture::fixtureJson("ver_cdv_eq.json"), false));
        source = QOXEquipmentSetListDataSource::create();
        ASSERT_NE(source.get(), nullptr);
    }

    // Looks the piece up afresh on each call, so after another setup() the answer comes from what
    // the container holds then, not from a pointer kept from the earlier reply.
    QOXEquipment* owned(long long id) const { return source->getContainer()->getEquipmentByMemberEqId(id); }
    QOXUnit* unit() const { return source->getUnit(); }

    // Each slot's before and after equipment and the unit's equipment are `expected` (none for 0).
    void expectSlots(const std::vector<long long>& expected) const
    {
        // Slots count from 1 but the vector from 0, so expected needs three entries: {kSpear,
        // kVest, 0} means the spear in slot 1, the vest in slot 2 and nothing in slot 3.
        for (int slot = 1; slot <= 3; ++slot) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            QOXEquipment* want = expected[slot - 1] != 0 ? owned(expected[slot - 1]) : nullptr;
            // Compares pointers: both maps and the unit must share the container's own object. An
            // equal copy would fail, since a status change on one would not reach the other.
            EXPECT_EQ(source->getBeforeEquipmentByCategory(slot), want);
            EXPECT_EQ(source->getAfterEquipmentByCategory(slot), want);
            EXPECT_EQ(unit()->getEquipmentByCategory(slot), want);
        }
    }

    engine::RefPtr<QOXEquipmentSetListDataSource> source;
};

TEST_F(QOXEquipmentSetListDataSourceTest, StartsEmptyWithItsContainerAndUnit)
{
    ASSERT_NE(source->getContainer(), nullptr);
    ASSERT_NE(unit(), nullptr);
    // The unit exists before a reply has come, with the placeholder id 1, so callers can use it
    // without a null check.
    EXPECT_EQ(unit()->getId(), 1);
    EXPECT_EQ(source->getExtensions(), nullptr);
    EXPECT_EQ(source->getBackUrl(), "");
    EXPECT_EQ(source->getPrevUrl(), "");
    EXPECT_EQ(source->getPrevUnitId(), 0);
    EXPECT_EQ(source->getSortCondition().getSortPriority(), 2);
    EXPECT_TRUE(source->getSortCondition().isDescOrder());
    EXPECT_EQ(source->getCategory(), 0);
    EXPECT_FALSE(source->isChangedEquipment());
    EXPECT_EQ(source->getBeforeEquipmentByCategory(1), nullptr);

    engine::RefPtr<Contents> item(source->contentsToCreation(7));
    // The cast checks the concrete type behind the general Contents pointer, which the id alone
    // would not show.
    ASSERT_NE(dynamic_cast<QOXEquipment*>(item.get()), nullptr);
    EXPECT_EQ(item->getId(), 7);

    // A null reply changes nothing. The back URL stays empty here, while a real reply that lacks
    // one sets "/eq/menu".
    source->setup(nullptr);
    EXPECT_EQ(source->getBackUrl(), "");
}

TEST_F(QOXEquipmentSetListDataSourceTest, TheWornEquipmentFillsBothMapsAndTheUnit)
{
    source->setup(PageReply().json());
    ASSERT_EQ(source->getContainer()->getEquipments()->count(), 5u);
    expectSlots({kSpear, kVest, 0});
    EXPECT_FALSE(source->isChangedEquipment());

    EXPECT_EQ(unit()->getMaster().name, "Ember Lancer");
    EXPECT_EQ(unit()->getParameter().t_member_card_id, kUnit);
    // The card names its members by number; the open slot count is the "2" under key "30".
    EXPECT_EQ(unit()->getParameter().eq_open_num, 2);
    // Level 24 on the straight line from 300 at level 1 to 1500 at 40, without the equipment.
    EXPECT_EQ(unit()->getParameter().hp, 1007);

    for (long long id : {kSpear, kVest}) {
        EXPECT_EQ(owned(id)->getEquippedStatus(), 1) << id;
    }
    // The mail is worn by the archer and still has status 0, because the status speaks of this
    // page's unit alone.
    for (long long id : {kSword, kRing, kMail}) {
        EXPECT_EQ(owned(id)->getEquippedStatus(), 0) << id;
        EXPECT_TRUE(owned(id)->isValid()) << id;
    }
    // The spear is made for the lancer: its dedicated line fills the stats (40 to 120 over 20
    // levels, at level 10); the others follow their normal lines, and values the server sent win.
    EXPECT_EQ(owned(kSpear)->getMaster().name, "Ember Spear");
    EXPECT_EQ(owned(kSpear)->getDedicatedStatus(), 1);
    // 40 + 80 * 10 / 20 = 80: the equipment line starts at level 0, where the unit's starts at
    // level 1.
    EXPECT_EQ(owned(kSpear)->getParameter().hp, 80);
    EXPECT_EQ(owned(kVest)->getParameter().hp, 50);
    EXPECT_EQ(owned(kSword)->getParameter().hp, 10);
    EXPECT_EQ(owned(kMail)->getParameter().hp, 200);
    EXPECT_EQ(owned(kRing)->getParameter().hp, 77);
    EXPECT_EQ(owned(kMail)->getDedicatedStatus(), 0);

    // The same reply again reads into the same unit: what it wore does not count twice.
    QOXUnit* first = unit();
    source->setup(PageReply().json());
    EXPECT_EQ(unit(), first);
    EXPECT_EQ(unit()->getParameter().hp, 1007);
    expectSlots({kSpear, kVest, 0});
}

// The server may write the worn ids as texts or as numbers; anything but whole decimal digits, or
// an id the container lacks, wears nothing.
TEST_F(QOXEquipmentSetListDataSourceTest, WornIdsAreReadAsWholeSixtyFourBitNumbers)
{
    // In the third row 510065409 is the spear's id cut to 32 bits (9100000001 - 2 * 4294967296),
    // so a narrowed comparison would wrongly find the spear. The fourth row has a letter inside, a
    // minus sign and a leading space; the fifth an empty text, an object and a fraction.
    const struct {
        const char* equipment;
        std::vector<long long> slots;
    } cases[] = {
        {R"({"1": 9100000001, "2": 9100000002})", {kSpear, kVest, 0}},
        {R"({"1": "9100000003", "3": "9100000005"})", {kSword, 0, kRing}},
        {R"({"1": "9100000099", "2": "510065409", "3": "9100000005"})", {0, 0, kRing}},
        {R"({"1": "91000x0001", "2": "-9100000002", "3": " 9100000005"})", {0, 0, 0}},
        {R"({"1": "", "2": {"id": "9100000002"}, "3": 9100000005.5})", {0, 0, 0}},
    };
    // The cases run on one source, so a slot left over from the row before would show as well: the
    // third row's ring must be gone in the fourth.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.equipment);
        source->setup(PageReply().set("card", card(c.equipment)).json());
        expectSlots(c.slots);
    }
}

TEST_F(QOXEquipmentSetListDataSourceTest, ACardWithoutWornEquipmentLeavesEverySlotEmpty)
{
    // Three ways of wearing nothing: no "equipment" member, a text in its place, and an empty
    // array.
    for (const std::string& equipment : {std::string(), quoted("none"), std::string("[]")}) {
        SCOPED_TRACE(equipment);
        // Fills the slots again first, so that the empty slots below are the work of the second
        // reply and not a leftover of the last round.
        source->setup(PageReply().json());
        expectSlots({kSpear, kVest, 0});
        source->setup(PageReply().set("card", card(equipment)).json());
        expectSlots({0, 0, 0});
        EXPECT_FALSE(source->isChangedEquipment());
    }
    // No equipment at all: an empty container and empty slots.
    source->setup(PageReply().drop("equipments").json());
    // The card still names the spear and the vest here, but with an empty container their ids
    // resolve to nothing.
    EXPECT_EQ(source->getContainer()->getEquipments()->count(), 0u);
    EXPECT_EQ(source->getBeforeEquipmentByCategory(1), nullptr);
    EXPECT_EQ(unit()->getEquipmentByCategory(1), nullptr);
}

TEST_F(QOXEquipmentSetListDataSourceTest, ExtensionsAndMaterialCountsAreKeptUntilAReplyBringsOthers)
{
    // The empty key and "x7" are no numbers and drop out, while key "4" is good and keeps its
    // entry with the unreadable count "lots" read as 0.
    source->setup(PageReply().set("material_nums", R"({"3": "5", "10": "12", "": "9", "x7": "4", "4": "lots"})").json());
    ASSERT_NE(source->getExtensions(), nullptr);
    auto* row = dynamic_cast<engine::Dictionary*>(source->getExtensions()->objectForKey("1"));
    ASSERT_NE(row, nullptr);
    // The literal is split because a hex escape takes in as many hex digits as follow: the "c" of
    // "clat" would otherwise become part of \x89.
    EXPECT_EQ(DataConverter::toString(row->objectForKey("mate_name"), ""), "\xC3\x89" "clat Stone");
    EXPECT_EQ(DataConverter::toString(row->objectForKey("use_num"), ""), "2");
    EXPECT_EQ(source->getMaterialNums(), (std::map<int, int>{{3, 5}, {4, 0}, {10, 12}}));

    // A reply without them keeps both; a new count changes its entry alone.
    engine::Dictionary* kept = source->getExtensions();
    source->setup(PageReply().drop("extensions").drop("material_nums").json());
    EXPECT_EQ(source->getExtensions(), kept);
    // Counts are merged by id: 3 goes from 5 to 1, 20312 is added, and 4 and 10 stay as they were.
    source->setMaterialNums(ModelFixture::texts({{"3", "1"}, {"20312", "8"}}));
    EXPECT_EQ(source->getMaterialNums(), (std::map<int, int>{{3, 1}, {4, 0}, {10, 12}, {20312, 8}}));

    engine::RefPtr<engine::Dictionary> other(ModelFixture::texts({{"mate_id", "1"}}));
    // The test's own RefPtr keeps the dictionary alive, so its count can still be read after the
    // source lets go. The source must take one reference when set and give it back when replaced
    // by null.
    const unsigned int held = other->getReferenceCount();
    source->setExtensions(other.get());
    EXPECT_EQ(source->getExtensions(), other.get());
    EXPECT_EQ(other->getReferenceCount(), held + 1);
    source->setExtensions(nullptr);
    EXPECT_EQ(other->getReferenceCount(), held);
}

TEST_F(QOXEquipmentSetListDataSourceTest, ApplyingThePicksWearsThemAndTakesOffWhatTheyReplace)
{
    source->setup(PageReply().json());
    // The sword picked for slot 1, the vest taken off slot 2, the ring picked for slot 3.
    owned(kSword)->setEquippedStatus(3);
    // The pick goes into the after map and the mark 3 onto the piece, in two separate calls. The
    // before map keeps the spear until the picks are applied.
    source->setAfterEquipmentByCategory(1, owned(kSword));
    source->setAfterEquipmentByCategory(2, nullptr);
    owned(kRing)->setEquippedStatus(3);
    source->setAfterEquipmentByCategory(3, owned(kRing));
    EXPECT_TRUE(source->isChangedEquipment());

    // Without a slot it applies all three: {spear, vest, none} becomes {sword, none, ring} in the
    // before map and on the unit.
    source->applyAfterEquipment();
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_EQ(source->getBeforeEquipmentByCategory(slot), source->getAfterEquipmentByCategory(slot)) << slot;
    }
    EXPECT_FALSE(source->isChangedEquipment());
    EXPECT_EQ(source->getBeforeEquipmentByCategory(1), owned(kSword));
    EXPECT_EQ(source->getBeforeEquipmentByCategory(2), nullptr);
    EXPECT_EQ(unit()->getEquipmentByCategory(1), owned(kSword));
    EXPECT_EQ(unit()->getEquipmentByCategory(2), nullptr);
    EXPECT_EQ(unit()->getEquipmentByCategory(3), owned(kRing));
    for (long long id : {kSword, kRing}) {
        EXPECT_EQ(owned(id)->getEquippedStatus(), 1) << id;
        // This is the unit's master id (10011), not the owned id 3000000042.
        EXPECT_EQ(owned(id)->getEquippedUnitMasterId(), kLancer) << id;
    }
    for (long long id : {kSpear, kVest}) {
        EXPECT_EQ(owned(id)->getEquippedStatus(), 0) << id;
        EXPECT_EQ(owned(id)->getEquippedUnitMasterId(), 0) << id;
    }
    // The archer's mail was never involved.
    EXPECT_EQ(owned(kMail)->getEquippedUnitMasterId(), kArcher);

    // A pick that is what the slot wears stays worn.
    source->applyAfterEquipment(1);
    EXPECT_EQ(owned(kSword)->getEquippedStatus(), 1);
    EXPECT_EQ(owned(kSword)->getEquippedUnitMasterId(), kLancer);
    EXPECT_EQ(unit()->getEquipmentByCategory(1), owned(kSword));
}

TEST_F(QOXEquipmentSetListDataSourceTest, ResettingDropsThePicksAndTheirMarks)
{
    source->setup(PageReply().json());
    owned(kSword)->setEquippedStatus(3);
    source->setAfterEquipmentByCategory(1, owned(kSword));
    owned(kRing)->setEquippedStatus(3);
    source->setAfterEquipmentByCategory(3, owned(kRing));

    // With a slot given, that slot alone goes back to what it wears, here nothing. The sword
    // picked in slot 1 remains, so the set still counts as changed.
    source->resetAfterEquipment(3);
    EXPECT_EQ(owned(kRing)->getEquippedStatus(), 0);
    EXPECT_EQ(source->getAfterEquipmentByCategory(3), nullptr);
    EXPECT_TRUE(source->isChangedEquipment());

    // The worn vest picked again in slot 1 keeps its worn mark when the picks go.
    source->setAfterEquipmentByCategory(2, owned(kMail));
    source->setAfterEquipmentByCategory(1, owned(kVest));
    owned(kMail)->setEquippedStatus(3);
    // The mail falls from 3 to 0, but the vest has status 1 and keeps it: being among the picks is
    // not enough to lose a worn mark.
    source->resetAfterEquipment();
    EXPECT_FALSE(source->isChangedEquipment());
    expectSlots({kSpear, kVest, 0});
    EXPECT_EQ(owned(kVest)->getEquippedStatus(), 1);
    EXPECT_EQ(owned(kMail)->getEquippedStatus(), 0);
    EXPECT_EQ(owned(kSpear)->getEquippedStatus(), 1);
}

TEST_F(QOXEquipmentSetListDataSourceTest, AReplyWithoutLinksGoesBackToTheEquipmentMenu)
{
    source->setup(PageReply().json());
    EXPECT_EQ(source->getBackUrl(), "/eq/menu/top");
    // The reply's "/eqj/set/..." loses its leading slash, as a path relative to the server's
    // address, while the back URL above keeps its own.
    EXPECT_EQ(source->getPrevUrl(), "eqj/set/?card_id=5000000101");
    EXPECT_EQ(source->getNextUrl(), "eqj/set/?card_id=5000000102");
    // One neighbour id comes as a text and the other as a number, and both forms must be read.
    EXPECT_EQ(source->getPrevUnitId(), kArcher);
    EXPECT_EQ(source->getNextUnitId(), 10013);

    LogCapture log(LogCapture::Format::TagAndMessage, engine::LogLevel::Warning);
    // Unlike the extensions and material counts, links and neighbour ids do not outlive their
    // reply: missing ones go back to their defaults.
    source->setup(PageReply().drop("back_url").drop("prev_url").drop("next_url").drop("prev_card_id").drop("next_card_id").json());
    EXPECT_EQ(source->getBackUrl(), "/eq/menu");
    EXPECT_EQ(source->getPrevUrl(), "");
    EXPECT_EQ(source->getNextUrl(), "");
    EXPECT_EQ(source->getPrevUnitId(), 0);
    EXPECT_EQ(source->getNextUnitId(), 0);
    // An empty neighbour is no neighbour, not a refused one.
    source->setup(PageReply().set("prev_url", quoted("")).json());
    EXPECT_EQ(source->getPrevUrl(), "");
    // The capture spans both replies above. The streamed front() is evaluated only when the check
    // fails, so the empty list does no harm when it passes.
    EXPECT_EQ(log.count(), 0u) << log.lines().front();
}

// A neighbour link that is not a path on the game server is dropped with one warning naming the
// key (never the text), so its button hides; the other neighbour stays.
TEST_F(QOXEquipmentSetListDataSourceTest, ARefusedNeighbourLinkIsDroppedWithAWarning)
{
    // A full URL is refused even on the game server itself; only a relative path will do. The
    // "\\n" reaches the JSON as an escape and becomes a real line break once parsed, and the last
    // link steps upwards from the middle of a good path.
    const char* const hostile[] = {
        "//evil.example/x",
        "https://evil.example/",
        "https://127.0.0.1:4430/api/eqj/set/",
        "javascript:alert(1)",
        "../x",
        "eqj/set/?card_id=1\\nHost: evil.example",
        "eqj/set/../../admin",
    };
    for (const char* key : {"prev_url", "next_url"}) {
        for (const char* link : hostile) {
            SCOPED_TRACE(std::string(key) + " " + link);
            // A new capture for each link, so the count of one below belongs to this reply alone.
            LogCapture log(LogCapture::Format::TagAndMessage, engine::LogLevel::Warning);
            source->setup(PageReply().set(key, quoted(link)).json());
            const bool prev = std::string(key) == "prev_url";
            EXPECT_EQ(prev ? source->getPrevUrl() : source->getNextUrl(), "");
            // The other neighbour comes from the same reply and must come through unharmed.
            EXPECT_EQ(prev ? source->getNextUrl() : source->getPrevUrl(),
                      prev ? "eqj/set/?card_id=5000000102" : "eqj/set/?card_id=5000000101");
            ASSERT_EQ(log.count(), 1u);
            EXPECT_TRUE(log.contains(key));
            EXPECT_FALSE(log.contains("evil")) << log.lines().front();
            // The rest of the reply is read as ever.
            EXPECT_EQ(source->getBeforeEquipmentByCategory(1), owned(kSpear));
        }
    }
}

TEST_F(QOXEquipmentSetListDataSourceTest, EquipmentParamsAreTextsOfEveryKeyInArrayOrder)
{
    // Null gives an empty array rather than null, so callers can loop without a check.
    engine::Array* none = QOXEquipmentSetListDataSource::getEquipmentParams(nullptr);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->count(), 0u);

    // Elements that are no objects or have no members still take a place, as empty dictionaries,
    // so an index in the result matches the index in the reply.
    KWJSON* array = KWJSON::createWithJSONString(
        R"([{"t_member_eq_id": 9100000001, "level": 3, "name": "Cr\u00e8me"}, "none", {}, {"m_eq_id": "4001"}])");
    ASSERT_NE(array, nullptr);
    engine::Array* params = QOXEquipmentSetListDataSource::getEquipmentParams(array);
    ASSERT_EQ(params->count(), 4u);
    auto at = [&](std::size_t i) { return dynamic_cast<engine::Dictionary*>(params->getObjectAtIndex(i)); };
    ASSERT_NE(at(0), nullptr);
    EXPECT_EQ(at(0)->count(), 3u);
    // Numbers come back as texts, with an id beyond 32 bits kept whole. The default "?" tells a
    // missing key from an empty value.
    EXPECT_EQ(DataConverter::toString(at(0)->objectForKey("t_member_eq_id"), "?"), "9100000001");
    EXPECT_EQ(DataConverter::toString(at(0)->objectForKey("level"), "?"), "3");
    EXPECT_EQ(DataConverter::toString(at(0)->objectForKey("name"), "?"), "Cr\xC3\xA8me");
    ASSERT_NE(at(1), nullptr);
    EXPECT_EQ(at(1)->count(), 0u);
    EXPECT_EQ(at(2)->count(), 0u);
    EXPECT_EQ(DataConverter::toString(at(3)->objectForKey("m_eq_id"), "?"), "4001");
}

TEST_F(QOXEquipmentSetListDataSourceTest, TheConditionsAreCopiedWholeAndTheCategoryIsTheFilters)
{
    QOXEquipmentSortCondition sort;
    sort.setSortPriority(6);
    sort.setDescOrder(false);
    source->setSortCondition(sort);
    EXPECT_EQ(source->getSortCondition().getSortPriority(), 6);
    EXPECT_FALSE(source->getSortCondition().isDescOrder());

    QOXEquipmentFilterCondition filter;
    filter.setEquippedFilter(2);
    filter.setCategoryFilter(3);
    filter.setRareFilter(4);
    filter.setDedicatedFilter(1);
    source->setFilterCondition(filter);
    // A reference to the source's own condition, not a copy, so the later setCategory(1) shows
    // through it.
    const QOXEquipmentFilterCondition& held = source->getFilterCondition();
    EXPECT_EQ(held.getEquippedFilter(), 2);
    EXPECT_EQ(held.getRareFilter(), 4);
    EXPECT_EQ(held.getDedicatedFilter(), 1);
    EXPECT_EQ(source->getCategory(), 3);
    source->setCategory(1);
    EXPECT_EQ(held.getCategoryFilter(), 1);
    // The caller's filter still says 3: the source took a copy, and changing the category does not
    // reach back into it.
    EXPECT_EQ(filter.getCategoryFilter(), 3);
}

} // namespace
